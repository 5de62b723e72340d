/*
 * Reads the character catalogue from XML into the story book. A table of sections pairs each
 * element name with a function that parses one entry and adds it to one or more maps of the
 * catalogue. ReadEditorCharacter goes through the whole table, LoadClothesColors through a single
 * section, and each loads the document anew.
 */
#include "avatar/model/CatalogueFile.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "story/model/StoryState.h"

namespace quenby::Parser {
namespace {

using engine::XmlElement;

// The reader and the adders are template arguments, so every instance has the same plain signature
// and fits the `add` pointer of a Section. The entry is parsed once and given to each adder in
// turn; the hair colours use this to fill both hair maps.
template <auto read, auto... adders>
void AddEntry(const XmlElement& entry, AvatarCatalogue& catalogue) {
    const auto record = read(entry);
    // A Fault from the catalogue knows only the id, so it is reported again through the entry's
    // place in the file.
    try {
        ((catalogue.*adders)(record), ...);
    } catch (const engine::Fault& fault) {
        entry.place.Fail(fault.what());
    }
}

struct Section {
    std::string_view name, entryName;
    void (*add)(const XmlElement&, AvatarCatalogue&);

    void Read(const XmlElement& xmlSection) const {
        for (const XmlElement* entry : xmlSection.Children(entryName)) add(*entry, GlobalVariables::Book());
    }
};

// Kept apart from the table because LoadClothesColors needs this section alone.
constexpr Section clothesColors{"colorClothes", "color",
                                AddEntry<GetMyColor, &AvatarCatalogue::AddClothesColor>};
constexpr Section sections[] = {
    {"colorHair", "color",
     AddEntry<GetMyColor, &AvatarCatalogue::AddHairColor, &AvatarCatalogue::AddHairColor2>},
    {"colorSkin", "color", AddEntry<GetMyColor, &AvatarCatalogue::AddSkinColor>},
    clothesColors,
    {"colorEye", "color", AddEntry<GetMyColor, &AvatarCatalogue::AddEyeColor>},
    {"colorLips", "color", AddEntry<GetMyColor, &AvatarCatalogue::AddLipsColor>},
    {"hairType", "hair", AddEntry<GetHairType, &AvatarCatalogue::AddHairType>},
    {"clothesType", "clothes", AddEntry<GetClothesType, &AvatarCatalogue::AddClothesType>},
    {"earringsType", "earrings", AddEntry<GetEarringType, &AvatarCatalogue::AddEarringType>},
    {"hairAccessories", "accessories", AddEntry<GetHairAccessories, &AvatarCatalogue::AddHairAccessories>},
};

XmlElement LoadCatalogue() {
    return engine::LoadXml(GlobalVariables::XmlPath("EditorCharacter"));
}

engine::Color ReadColor(const XmlElement& xmlColor) {
    // The presence of "red" selects the form with three channels; green and blue are then read as
    // well.
    if (xmlColor.FindAttribute("red")) {
        const auto channel = [&](const char* name) {
            // The cast comes before the division, since 128 / 255 in integers would be 0 instead
            // of about 0.5.
            return static_cast<float>(xmlColor.IntAttribute(name)) / 255;
        };
        return {channel("red"), channel("green"), channel("blue")};
    }
    // The file gives the hex digits without the leading sign. An unreadable colour is logged and
    // replaced, so one bad entry does not stop the loading.
    const auto color = engine::Color::FromHex("#" + xmlColor.Attribute("color"));
    if (!color) engine::Log::Error(xmlColor.place.ToString() + ": the colour cannot be read, and is white");
    return color.value_or(engine::Color()).WithAlpha(1);
}

}  // namespace

void ReadEditorCharacter() {
    // An existing book is kept and added to. Reading the same catalogue into it twice therefore
    // fails on the first id that is already taken.
    if (!GlobalVariables::storyBook) GlobalVariables::storyBook = std::make_shared<StoryBook>();
    const XmlElement root = LoadCatalogue();
    for (const Section& section : sections) {
        // A section that is absent is passed over, and one that occurs several times is read each
        // time.
        for (const XmlElement* xmlSection : root.Children(section.name)) section.Read(*xmlSection);
    }
}

// Expects a story book that does not hold these colours yet: it creates none, and ids already
// present are refused.
void LoadClothesColors() {
    clothesColors.Read(LoadCatalogue().Child(clothesColors.name));
}

MyColor GetMyColor(const XmlElement& xmlColor) {
    // The shader is the one optional attribute here and is empty when not given.
    return {xmlColor.Attribute("id"), xmlColor.AttributeOr("shader", ""), ReadColor(xmlColor)};
}

HairType GetHairType(const XmlElement& xmlHair) {
    // The values are matched to the record by position and are all text, so two swapped attributes
    // would compile and show the wrong hair part.
    return {xmlHair.Attribute("id"), xmlHair.Attribute("back"), xmlHair.Attribute("front"),
            xmlHair.Attribute("side"), xmlHair.Attribute("headWear")};
}

ClothesType GetClothesType(const XmlElement& xmlClothes) {
    return {xmlClothes.Attribute("id"), xmlClothes.Attribute("name")};
}

EarringType GetEarringType(const XmlElement& xmlEarrings) {
    return {xmlEarrings.Attribute("id"), xmlEarrings.Attribute("name")};
}

HairAccessories GetHairAccessories(const XmlElement& xmlAccessories) {
    return {xmlAccessories.Attribute("id"), xmlAccessories.Attribute("name")};
}

}  // namespace quenby::Parser
