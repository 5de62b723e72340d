#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Xml.h"

namespace quenby {

/// Where the units of one editor list stand in the unlock file.
struct UnlockPlace {
    std::string_view category, subCategory, unit;
};

/// Which editor items are unlocked, kept as Unlocks.xml in the data folder: a unit for each item, with its id
/// and 0 or 1.
class UnlockFile {
public:
    /// Nothing when the file is missing. One that is damaged is set aside.
    static std::optional<UnlockFile> Load();
    void Save() const;

    /// The element that holds a list's units; it is added when missing.
    engine::XmlElement& Section(const UnlockPlace& place);
    void AddUnit(const UnlockPlace& place, int id, bool isUnlocked);
    /// Appends locked units, numbered by position, until there are that many.
    void Extend(const UnlockPlace& place, int count);
    /// Marks every unit with that id.
    void Unlock(const UnlockPlace& place, int id);

private:
    engine::XmlElement root{"Root"};
};

}  // namespace quenby
