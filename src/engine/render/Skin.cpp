/*
 * Lays a grid over a sprite's box at rest and ties each point to a chain of bones. `Build` picks
 * the cell size, `GridLines` drops the cuts that no bend needs, and `PlaceInChain` gives a point
 * one number: its whole part is the bone, its fraction the share of the next. Nothing is posed
 * here.
 */
#include "engine/render/Skin.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int mostCells = 48;

Vec2 Direction(Vec2 vector) {
    return glm::length(vector) > 1e-4f ? glm::normalize(vector) : Vec2(0);
}

/// How far along the chain a point lies: 0 on the first bone, 1 on the second, and between them at their
/// joint.
float PlaceInChain(Vec2 point, const std::vector<Vec2>& joints, float blend) {
    // `reached` is a product, so a later joint counts only as far as the earlier ones are passed.
    // With joints at x = 0, 100 and 200 and a blend of 40, a point at x = 100 gets 0.5 and one at
    // 250 gets 2.
    float place = 0, reached = 1;
    for (std::size_t i = 1; i < joints.size(); ++i) {
        const Vec2 in = Direction(joints[i] - joints[i - 1]);
        const Vec2 out = i + 1 < joints.size() ? Direction(joints[i + 1] - joints[i]) : in;
        // The seam lies across the direction halfway between the two bones, and so splits the bend
        // evenly.
        reached *= glm::smoothstep(-blend, blend, glm::dot(point - joints[i], Direction(in + out)));
        place += reached;
    }
    return place;
}

/// The fractions at which to cut one axis. A line is left out where the layer is rigid on both sides of it.
template <class Place>
std::vector<float> GridLines(glm::ivec2 cells, int axis, Place placeAt) {
    std::vector<float> lines{0};
    for (int line = 1; line < cells[axis]; ++line) {
        const auto at = [&](int along, int across) {
            return placeAt((axis == 0 ? Vec2(along, across) : Vec2(across, along)) / Vec2(cells));
        };
        for (int across = 0; across <= cells[1 - axis]; ++across) {
            const float here = at(line, across);
            // Exact comparison works because `smoothstep` gives exactly 0 or 1 outside the blend.
            if (here == at(line - 1, across) && here == at(line + 1, across)) continue;
            lines.push_back(static_cast<float>(line) / static_cast<float>(cells[axis]));
            break;
        }
    }
    lines.push_back(1);
    return lines;
}

Skin Build(const Rect& box, const std::vector<Vec2>& joints, float blend) {
    const auto positionAt = [&](Vec2 fraction) { return box.min + box.Size() * fraction; };
    const auto placeAt = [&](Vec2 fraction) { return PlaceInChain(positionAt(fraction), joints, blend); };
    const float cell = std::max(blend / 2, 20.0f);
    // At most 49 by 49 points, 2401 in all, so the 16-bit indices suffice. A box of 300 by 90 with
    // a blend of 60 gets 10 by 3 cells.
    const glm::ivec2 cells = glm::clamp(glm::ivec2(glm::ceil(box.Size() / cell)), 1, mostCells);
    const std::vector<float> columns = GridLines(cells, 0, placeAt), rows = GridLines(cells, 1, placeAt);

    Skin skin;
    for (const float y : rows) {
        for (const float x : columns) {
            const float place = placeAt({x, y}), bone = std::floor(place);
            // In the first row `below` wraps round, but the `continue` comes before its use.
            const std::size_t here = skin.points.size(), below = here - columns.size();
            skin.points.push_back({positionAt({x, y}), {x, y}, static_cast<int>(bone), place - bone});
            if (x == 0 || y == 0) continue;
            for (const std::size_t index : {below - 1, below, here, below - 1, here, here - 1}) {
                skin.indices.push_back(static_cast<std::uint16_t>(index));
            }
        }
    }
    return skin;
}

}  // namespace

Asset<Skin> Skin::For(const Rect& box, const std::vector<Vec2>& joints, float blend) {
    std::string key = fmt::format("{} {} {} {} {}", box.min.x, box.min.y, box.max.x, box.max.y, blend);
    for (const Vec2 joint : joints) key += fmt::format(" {} {}", joint.x, joint.y);
    // The blend is raised to 1 because `smoothstep` is undefined when its edges meet.
    return SharedAsset<Skin>(
        key, [&] { return std::make_shared<Skin>(Build(box, joints, std::max(blend, 1.0f))); });
}

}  // namespace engine
