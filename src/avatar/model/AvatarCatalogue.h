/*
 * Holds the records from which a look is put together, in one map per palette or list. The adders
 * pass through Add, which stores an immutable shared copy and refuses an id already in that map.
 * The getters look the id up and share the stored record instead of copying it. Some palettes
 * serve several parts of the look, so there are more getters than maps.
 */
#pragma once

#include "avatar/model/CatalogueRecords.h"
#include "engine/core/Fault.h"
#include "story/model/Lookup.h"

namespace quenby {

/// A record of the catalogue, which outlives the catalogue while it is held; empty for an unknown id.
template <class T>
using Record = std::shared_ptr<const T>;

/// The palettes and lists that a look is made of, by id. The ids of each run from "0" without gaps.
class AvatarCatalogue {
public:
    /// An id that is taken is a `Fault`.
    void AddHairColor(const MyColor& entry) { Add(dicColorHair, entry.idCol, entry); }
    // The second hair colour has a map of its own, so the same id may be added once here and once
    // through AddHairColor.
    void AddHairColor2(const MyColor& entry) { Add(dicColorHair2, entry.idCol, entry); }
    void AddSkinColor(const MyColor& entry) { Add(dicColorSkin, entry.idCol, entry); }
    void AddEyeColor(const MyColor& entry) { Add(dicColorEye, entry.idCol, entry); }
    void AddLipsColor(const MyColor& entry) { Add(dicColorLips, entry.idCol, entry); }
    void AddClothesColor(const MyColor& entry) { Add(dicColorClothes, entry.idCol, entry); }
    void AddHairType(const HairType& entry) { Add(dicHairType, entry.idHairType, entry); }
    void AddClothesType(const ClothesType& entry) { Add(dicClothesType, entry.idClothes, entry); }
    void AddEarringType(const EarringType& entry) { Add(dicEarringType, entry.idEarring, entry); }
    // Ids need to be unique only within one map: an accessory and an earring may both be "0".
    void AddHairAccessories(const HairAccessories& entry) {
        Add(dicHairAccessories, entry.idAccessories, entry);
    }

    Record<MyColor> GetHairColor(std::string_view id) const { return EntryOf(dicColorHair, id); }
    Record<MyColor> GetHairColor2(std::string_view id) const { return EntryOf(dicColorHair2, id); }
    // Eyebrows have no palette of their own and take the first hair palette, so a change there
    // also alters the eyebrows on offer.
    Record<MyColor> GetEyebrowColor(std::string_view id) const { return EntryOf(dicColorHair, id); }
    Record<MyColor> GetEyeColor(std::string_view id) const { return EntryOf(dicColorEye, id); }
    // Both eye colours come from one palette; the same id gives the same record as GetEyeColor.
    Record<MyColor> GetEyeColor2(std::string_view id) const { return EntryOf(dicColorEye, id); }
    // Shades are drawn from the lips palette: id "3" gives the very record that GetLipsColor("3")
    // gives.
    Record<MyColor> GetShadeColor(std::string_view id) const { return EntryOf(dicColorLips, id); }
    Record<MyColor> GetSkinColor(std::string_view id) const { return EntryOf(dicColorSkin, id); }
    Record<MyColor> GetLipsColor(std::string_view id) const { return EntryOf(dicColorLips, id); }
    Record<MyColor> GetClothesColor(std::string_view id) const { return EntryOf(dicColorClothes, id); }
    Record<HairType> GetHairType(std::string_view id) const { return EntryOf(dicHairType, id); }
    Record<ClothesType> GetClothesType(std::string_view id) const { return EntryOf(dicClothesType, id); }
    Record<EarringType> GetAvatarEarringType(std::string_view id) const {
        return EntryOf(dicEarringType, id);
    }
    Record<HairAccessories> GetHairAccessories(std::string_view id) const {
        return EntryOf(dicHairAccessories, id);
    }

    // The maps are public, but an entry written to them directly escapes the duplicate check in
    // Add.
    TextMap<Record<MyColor>> dicColorHair, dicColorHair2, dicColorSkin, dicColorEye, dicColorLips,
        dicColorClothes;
    TextMap<Record<HairType>> dicHairType;
    TextMap<Record<ClothesType>> dicClothesType;
    TextMap<Record<EarringType>> dicEarringType;
    TextMap<Record<HairAccessories>> dicHairAccessories;

private:
    template <class T>
    static void Add(TextMap<Record<T>>& map, const std::string& id, const T& entry) {
        // emplace leaves an existing entry untouched, so after the Fault the first record is still
        // in place and records already handed out stay valid.
        if (!map.emplace(id, std::make_shared<const T>(entry)).second) {
            throw engine::Fault("the id \"" + id + "\" is given twice");
        }
    }
};

}  // namespace quenby
