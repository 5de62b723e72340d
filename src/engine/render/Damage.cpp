#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Digest.h"

namespace engine {
namespace {

/// What painting one more rectangle costs beyond its pixels, in pixels.
constexpr long areaCost = 48 * 48;
constexpr std::size_t mostAreas = 8;
/// Past this share of the image, all of it is painted.
constexpr double mostShare = 0.7;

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
    byGraphic.clear();
}

std::span<const Rect> Damage::Record::ShapesOf(const Drawn& item) const {
    return std::span(shapes).subspan(item.firstShape, item.endShape - item.firstShape);
}

std::vector<Rect> Damage::Compare(const Frame& frame, std::span<const std::uint64_t> batchLooks) {
    Describe(frame, batchLooks);
    const bool isKnown = last.pixelsPerUnit == now.pixelsPerUnit && last.view == now.view;
    std::vector<Rect> parts = isKnown ? Differences() : std::vector{frame.View()};
    std::swap(last, now);
    return parts;
}

void Damage::Describe(const Frame& frame, std::span<const std::uint64_t> batchLooks) {
    now.Clear();
    now.view = frame.View();
    now.pixelsPerUnit = frame.PixelsPerUnit();
    const std::size_t firstSeen = frame.Batches().size() - frame.VisibleBatches().size();
    for (const Piece& piece : frame.Pieces()) {
        const std::span<const std::uint32_t> batches = frame.PieceBatches(piece);
        if (std::ranges::all_of(batches, [&](std::uint32_t batch) { return batch < firstSeen; })) continue;
        const std::span<const Rect> shapes = frame.PieceShapes(piece);
        Digest digest;
        digest.AddBytes(
            std::span(frame.Vertices()).subspan(piece.firstVertex, piece.endVertex - piece.firstVertex));
        digest.AddBytes(shapes);
        digest.Add(piece.joins);
        for (const std::uint32_t batch : batches) digest.Add(batchLooks[batch]);
        const auto firstShape = static_cast<std::uint32_t>(now.shapes.size());
        now.shapes.insert(now.shapes.end(), shapes.begin(), shapes.end());
        now.drawn.push_back(
            {piece.graphic, digest.Value(), firstShape, static_cast<std::uint32_t>(now.shapes.size())});
    }
    now.byGraphic.resize(now.drawn.size());
    for (std::uint32_t i = 0; i < now.drawn.size(); ++i) now.byGraphic[i] = i;
    std::ranges::sort(now.byGraphic, {}, [&](std::uint32_t i) { return now.drawn[i].graphic; });
}

/// What a graphic drew is taken as it was only when it is the same, and when everything kept that way is
/// drawn in the same order as before, so that each pixel elsewhere is drawn as it was.
std::vector<Rect> Damage::Differences() const {
    std::vector<Rect> parts;
    std::vector<bool> kept(last.drawn.size());
    std::optional<std::uint32_t> latestKept;
    for (const Drawn& item : now.drawn) {
        const std::optional<std::uint32_t> place = LastPlace(item.graphic);
        const bool isKept = place && last.drawn[*place].digest == item.digest && !kept[*place] &&
                            (!latestKept || *place > *latestKept);
        if (isKept) {
            kept[*place] = true;
            latestKept = place;
        } else {
            const std::span<const Rect> shapes = now.ShapesOf(item);
            parts.insert(parts.end(), shapes.begin(), shapes.end());
        }
    }
    for (std::size_t i = 0; i < last.drawn.size(); ++i) {
        if (kept[i]) continue;
        const std::span<const Rect> shapes = last.ShapesOf(last.drawn[i]);
        parts.insert(parts.end(), shapes.begin(), shapes.end());
    }
    return parts;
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
