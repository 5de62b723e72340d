/*
 * Reads an object's `Placement` from its XML attributes, with defaults for those left out. Anchors
 * and pivots may be given by name or as numbers, and names are tried first. An inset is applied
 * last, because it needs the anchors and the pivot and replaces the position and size on stretched
 * axes.
 */
#include "engine/scene/PlacementReader.h"

#include <map>

#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

// Fractions of a rectangle, with (0, 0) at the bottom left, so the top has y = 1.
const std::map<std::string_view, Vec2> namedPoints{
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

// Both anchors of a stretch: "fill-x" spans x from 0 to 1 while y stays at 0.5.
const std::map<std::string_view, Rect> namedStretches{
    {"fill", {{0, 0}, {1, 1}}},       {"fill-x", {{0, 0.5f}, {1, 0.5f}}}, {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}},  {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
};

template <class Value>
Value Read(const XmlElement& object, std::string_view name, Value value) {
    if (const XmlAttribute* attribute = object.FindAttribute(name)) ReadValue(value, Authored(*attribute));
    return value;
}

Rect ReadAnchors(const XmlElement& object) {
    const std::string name = object.AttributeOr("anchor", "center");
    if (const auto point = namedPoints.find(name); point != namedPoints.end())
        return {point->second, point->second};
    if (const auto stretch = namedStretches.find(name); stretch != namedStretches.end())
        return stretch->second;
    // The attribute must exist here, since a missing one reads as "center" and was found above.
    if (Words(name).size() != 4)
        object.FindAttribute("anchor")->place.Fail("unknown anchor \"" + name + "\"");
    const auto [minX, minY, maxX, maxY] = Read(object, "anchor", Edges());
    return {{minX, minY}, {maxX, maxY}};
}

Vec2 ReadPivot(const XmlElement& object) {
    const auto point = namedPoints.find(object.AttributeOr("pivot", "center"));
    return point != namedPoints.end() ? point->second : Read(object, "pivot", Vec2(0));
}

// With a pivot of 0.5, a left inset of 30 and a horizontal sum of 40, the size becomes -40 and the
// position 30 - 40 * 0.5 = 10.
void ApplyInset(Placement& placement, const Edges& inset) {
    const Vec2 low(inset.left, inset.bottom), size = -inset.Sum();
    for (const int axis : {0, 1}) {
        // An axis whose anchors coincide has nothing to inset, and keeps what "at" and "size" gave
        // it.
        if (placement.anchorMin[axis] == placement.anchorMax[axis]) continue;
        placement.size[axis] = size[axis];
        placement.position[axis] = low[axis] + size[axis] * placement.pivot[axis];
    }
}

}  // namespace

Placement ReadPlacement(const XmlElement& object) {
    const Rect anchors = ReadAnchors(object);
    Placement placement{.anchorMin = anchors.min,
                        .anchorMax = anchors.max,
                        .pivot = ReadPivot(object),
                        .position = Read(object, "at", Vec2(0)),
                        .size = Read(object, "size", Vec2(0)),
                        .scale = Read(object, "scale", Vec2(1)),
                        .rotation = Read(object, "rotation", 0.f)};
    if (object.FindAttribute("inset")) ApplyInset(placement, Read(object, "inset", Edges()));
    return placement;
}

}  // namespace engine
