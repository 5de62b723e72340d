/*
 * Keeps the unlock states as an XML tree in memory: root, category, sub-category, unit. Load
 * checks the tree once, the other methods edit it in place, and nothing reaches the disk until
 * Save. Paths through the tree are made on demand, so a caller may name a place that the file does
 * not have yet.
 */
#include "avatar/model/UnlockFile.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/core/PlayerFile.h"
#include "engine/core/Strings.h"

namespace quenby {
namespace {

using engine::XmlElement;

constexpr std::string_view fileName = "Unlocks.xml";

// A unit without an id fails as well, which lets Unlock read the ids as numbers without a check of
// its own.
void CheckUnits(const XmlElement& section) {
    for (const XmlElement& unit : section.children) {
        if (!engine::TryParseInt(unit.AttributeOr("id", "")) || !engine::TryParseInt(unit.text)) {
            unit.place.Fail("a unit's id and state must be whole numbers");
        }
    }
}

XmlElement Parse(const std::string& text) {
    XmlElement root = engine::ParseXml(text, fileName);
    if (root.name != "Root") root.place.Fail("the root is not <Root>");
    for (const XmlElement& category : root.children) std::ranges::for_each(category.children, CheckUnits);
    return root;
}

XmlElement& ChildOrNew(XmlElement& parent, std::string_view name) {
    const auto found = std::ranges::find(parent.children, name, &XmlElement::name);
    return found != parent.children.end() ? *found : parent.AddChild(std::string(name));
}

}  // namespace

std::optional<UnlockFile> UnlockFile::Load() {
    std::optional<XmlElement> root = engine::PlayerFile(fileName).Load(Parse);
    if (!root) return std::nullopt;
    UnlockFile unlocks;
    unlocks.root = std::move(*root);
    return unlocks;
}

void UnlockFile::Save() const {
    engine::PlayerFile(fileName).Write(engine::ReplaceAll(engine::WriteXml(root), "  ", "\t"));
}

XmlElement& UnlockFile::Section(const UnlockPlace& place) {
    return ChildOrNew(ChildOrNew(root, place.category), place.subCategory);
}

void UnlockFile::AddUnit(const UnlockPlace& place, int id, bool isUnlocked) {
    Section(place)
        .AddChild(std::string(place.unit), isUnlocked ? "1" : "0")
        .SetAttribute("id", std::to_string(id));
}

void UnlockFile::Extend(const UnlockPlace& place, int count) {
    // With three units present and a count of five, ids 3 and 4 are added; a count of three or
    // less adds nothing.
    const int present = static_cast<int>(Section(place).Children(place.unit).size());
    for (int id = present; id < count; ++id) AddUnit(place, id, false);
}

void UnlockFile::Unlock(const UnlockPlace& place, int id) {
    for (XmlElement& unit : Section(place).children) {
        // An id that no unit has changes nothing, so the list must be extended first.
        if (unit.name == place.unit && unit.IntAttribute("id") == id) unit.text = std::string("1");
    }
}

}  // namespace quenby
