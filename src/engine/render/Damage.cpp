#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/Digest.h"

namespace engine {
namespace {

/// What painting one more rectangle costs beyond its pixels, in pixels.
constexpr long areaCost = 48 * 48;
constexpr std::size_t mostAreas = 8;
/// Past this many parts, what moved of one graphic is taken as one part.
constexpr std::size_t mostPartsOfOne = 64;
/// Past this share of the image, all of it is painted.
constexpr double mostShare = 0.7;

Rect Joined(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

long Size(const PixelRect& area) {
    return long{area.width} * area.height;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

/// What joining two areas into one saves; less than zero when it costs.
long Saving(const PixelRect& a, const PixelRect& b) {
    return Size(a) + Size(b) + areaCost - Size(Union(a, b));
}

/// Every pixel whose centre the part covers, and one more on each side for rounding.
PixelRect Pixels(const Rect& part, const Rect& view, glm::ivec2 size) {
    const Vec2 scale = Vec2(size) / view.Size();
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor((part.min - view.min) * scale)) - 1, 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil((part.max - view.min) * scale)) + 1, size);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Add(std::vector<PixelRect>& areas, PixelRect area) {
    for (auto joined = areas.begin(); joined != areas.end();) {
        if (Saving(*joined, area) < 0) {
            ++joined;
            continue;
        }
        area = Union(area, *joined);
        areas.erase(joined);
        joined = areas.begin();
    }
    areas.push_back(area);
}

/// Joins the two areas that cost least to join.
void JoinCheapest(std::vector<PixelRect>& areas) {
    std::pair<std::size_t, std::size_t> best{0, 1};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            if (Saving(areas[i], areas[j]) > Saving(areas[best.first], areas[best.second])) best = {i, j};
        }
    }
    areas[best.first] = Union(areas[best.first], areas[best.second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best.second));
}

}  // namespace

void Damage::Record::Clear() {
    view = {};
    pixelsPerUnit = 0;
    drawn.clear();
    shapes.clear();
    vertices.clear();
    triangles.clear();
    byGraphic.clear();
}

std::span<const Rect> Damage::Record::ShapesOf(const Drawn& item) const {
    return std::span(shapes).subspan(item.firstShape, item.endShape - item.firstShape);
}

std::vector<Rect> Damage::Compare(const Frame& frame, std::span<const std::uint64_t> batchLooks) {
    Describe(frame, batchLooks);
    const bool isKnown = last.pixelsPerUnit == now.pixelsPerUnit && last.view == now.view;
    tops.clear();
    std::vector<Rect> parts = isKnown ? Differences() : std::vector{frame.View()};
    if (!isKnown) tops.push_back(static_cast<std::uint32_t>(frame.Batches().size()));
    std::swap(last, now);
    return parts;
}

void Damage::Describe(const Frame& frame, std::span<const std::uint64_t> batchLooks) {
    now.Clear();
    now.view = frame.View();
    now.pixelsPerUnit = frame.PixelsPerUnit();
    now.vertices.assign(frame.Vertices().begin(), frame.Vertices().end());
    SortTriangles(frame);
    const std::size_t firstSeen = frame.Batches().size() - frame.VisibleBatches().size();
    const auto size = [](const auto& list) { return static_cast<std::uint32_t>(list.size()); };
    for (std::size_t i = 0; i < frame.Pieces().size(); ++i) {
        const Piece& piece = frame.Pieces()[i];
        const std::span<const std::uint32_t> batches = frame.PieceBatches(piece);
        if (std::ranges::all_of(batches, [&](std::uint32_t batch) { return batch < firstSeen; })) continue;
        const std::span<const Rect> shapes = frame.PieceShapes(piece);
        Digest layout;
        layout.Add(piece.endVertex - piece.firstVertex);
        layout.Add(piece.joins);
        const std::span<const Triangle> triangles = TrianglesOf(i);
        layout.AddBytes(triangles);
        // The batch too, which decides what is drawn over what.
        for (const std::uint32_t batch : batches) {
            layout.Add(batch);
            layout.Add(batchLooks[batch]);
        }
        Digest digest = layout;
        digest.AddBytes(
            std::span(frame.Vertices()).subspan(piece.firstVertex, piece.endVertex - piece.firstVertex));
        digest.AddBytes(shapes);
        const std::uint32_t firstShape = size(now.shapes), firstTriangle = size(now.triangles);
        now.shapes.insert(now.shapes.end(), shapes.begin(), shapes.end());
        now.triangles.insert(now.triangles.end(), triangles.begin(), triangles.end());
        now.drawn.push_back({piece.graphic, digest.Value(), layout.Value(), firstShape, size(now.shapes),
                             piece.firstVertex, firstTriangle, size(now.triangles),
                             std::ranges::max(batches)});
    }
    now.byGraphic.resize(now.drawn.size());
    for (std::uint32_t i = 0; i < now.drawn.size(); ++i) now.byGraphic[i] = i;
    std::ranges::sort(now.byGraphic, {}, [&](std::uint32_t i) { return now.drawn[i].graphic; });
}

/// By counting: the frame's pieces lie in the order of their vertices, and most frames have thousands of
/// triangles in hundreds of pieces.
void Damage::SortTriangles(const Frame& frame) {
    const std::span<const Piece> pieces = frame.Pieces();
    trianglePieces.clear();
    unsorted.clear();
    for (const Batch& batch : frame.VisibleBatches()) {
        for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const std::uint32_t first = batch.indices[i];
            const auto after = std::ranges::upper_bound(pieces, first, {}, &Piece::firstVertex);
            if (after == pieces.begin() || first >= std::prev(after)->endVertex) continue;
            const std::uint32_t start = std::prev(after)->firstVertex;
            trianglePieces.push_back(static_cast<std::uint32_t>(std::prev(after) - pieces.begin()));
            unsorted.push_back({first - start, batch.indices[i + 1] - start, batch.indices[i + 2] - start});
        }
    }
    // Counted two places on and summed, the place after a piece's tells where its triangles go, and putting
    // each there moves it on, so that in the end every piece's own place tells where its triangles begin.
    firstTriangleOfPiece.assign(pieces.size() + 2, 0);
    for (const std::uint32_t piece : trianglePieces) ++firstTriangleOfPiece[piece + 2];
    std::partial_sum(firstTriangleOfPiece.begin(), firstTriangleOfPiece.end(), firstTriangleOfPiece.begin());
    sorted.resize(unsorted.size());
    for (std::size_t i = 0; i < unsorted.size(); ++i)
        sorted[firstTriangleOfPiece[trianglePieces[i] + 1]++] = unsorted[i];
}

std::span<const Damage::Triangle> Damage::TrianglesOf(std::size_t piece) const {
    return std::span(sorted).subspan(firstTriangleOfPiece[piece],
                                     firstTriangleOfPiece[piece + 1] - firstTriangleOfPiece[piece]);
}

/// What a graphic drew is taken as it was when it is the same, and when everything kept that way is drawn in
/// the same order as before, so that each pixel elsewhere is drawn as it was. Where only some of its
/// triangles moved, the rest of them is kept too.
std::vector<Rect> Damage::Differences() {
    std::vector<Rect> parts;
    std::vector<bool> kept(last.drawn.size());
    std::optional<std::uint32_t> latestKept;
    for (const Drawn& item : now.drawn) {
        const std::optional<std::uint32_t> place = LastPlace(item.graphic);
        const bool isInOrder = place && !kept[*place] && (!latestKept || *place > *latestKept);
        const Drawn* before = isInOrder ? &last.drawn[*place] : nullptr;
        if (before && (before->digest == item.digest || before->layout == item.layout)) {
            kept[*place] = true;
            latestKept = place;
            if (before->digest == item.digest) continue;
            AddMoved(*before, item, parts);
        } else {
            AddShapes(now, item, parts);
        }
    }
    for (std::size_t i = 0; i < last.drawn.size(); ++i) {
        if (!kept[i]) AddShapes(last, last.drawn[i], parts);
    }
    return parts;
}

void Damage::AddShapes(const Record& record, const Drawn& item, std::vector<Rect>& parts) {
    const std::span<const Rect> shapes = record.ShapesOf(item);
    parts.insert(parts.end(), shapes.begin(), shapes.end());
    tops.resize(parts.size(), item.top);
}

void Damage::AddMoved(const Drawn& before, const Drawn& after, std::vector<Rect>& parts) {
    const auto vertexBefore = [&](std::uint32_t i) -> const FrameVertex& {
        return last.vertices[before.firstVertex + i];
    };
    const auto vertexAfter = [&](std::uint32_t i) -> const FrameVertex& {
        return now.vertices[after.firstVertex + i];
    };
    const std::size_t first = parts.size();
    for (const Triangle& triangle :
         std::span(now.triangles).subspan(after.firstTriangle, after.endTriangle - after.firstTriangle)) {
        const bool isSame = std::ranges::all_of(triangle, [&](std::uint32_t i) {
            const FrameVertex &was = vertexBefore(i), &is = vertexAfter(i);
            return was.position == is.position && was.uv == is.uv && was.color == is.color;
        });
        if (isSame) continue;
        Rect around{vertexAfter(triangle[0]).position, vertexAfter(triangle[0]).position};
        for (const std::uint32_t i : triangle) {
            for (const Vec2 point : {vertexBefore(i).position, vertexAfter(i).position})
                around = Joined(around, {point, point});
        }
        // The triangles of a mesh come in its order, so that those side by side mostly follow each other.
        if (parts.size() > first && Overlap(parts.back(), around)) {
            parts.back() = Joined(parts.back(), around);
        } else {
            parts.push_back(around);
        }
    }
    if (parts.size() - first > mostPartsOfOne) {
        const Rect all =
            std::accumulate(parts.begin() + static_cast<std::ptrdiff_t>(first), parts.end(), parts[first],
                            [](const Rect& a, const Rect& b) { return Joined(a, b); });
        parts.resize(first);
        parts.push_back(all);
    }
    tops.resize(parts.size(), std::max(before.top, after.top));
}

std::optional<std::uint32_t> Damage::LastPlace(const void* graphic) const {
    const auto found = std::ranges::lower_bound(last.byGraphic, graphic, {},
                                                [&](std::uint32_t i) { return last.drawn[i].graphic; });
    if (found == last.byGraphic.end() || last.drawn[*found].graphic != graphic) return std::nullopt;
    return *found;
}

std::vector<PixelRect> Damage::Areas(std::span<const Rect> parts, const Rect& view, glm::ivec2 size) {
    std::vector<PixelRect> areas;
    for (const Rect& part : parts) {
        const PixelRect area = Pixels(part, view, size);
        if (area.width > 0 && area.height > 0) Add(areas, area);
    }
    while (areas.size() > mostAreas) JoinCheapest(areas);
    long covered = 0;
    for (const PixelRect& area : areas) covered += Size(area);
    if (covered > mostShare * size.x * size.y) return {{0, 0, size.x, size.y}};
    return areas;
}

}  // namespace engine
