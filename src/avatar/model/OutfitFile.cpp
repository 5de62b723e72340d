/*
 * Keeps one outfit as XML: ParseOutfit turns the text into ClothesData and WriteOutfit does the
 * reverse. When ReadOutfit gives nothing, its callers fall back on DefaultOutfit, so loading and
 * saving agree on what a fresh outfit is. Changes go through SaveOutfit, which takes the number of
 * slots from the file that it is about to replace.
 */
#include "avatar/model/OutfitFile.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/PlayerFile.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"

namespace quenby::Parser {
namespace {

using engine::XmlElement;

constexpr std::string_view fileName = "Clothes.xml";

ClothesData DefaultOutfit() {
    return {1, std::vector<int>(ClothesData::slotCount), std::vector<engine::Color>(ClothesData::slotCount)};
}

int ReadNumber(const XmlElement& element) {
    if (const auto number = engine::TryParseInt(element.text)) return *number;
    element.place.Fail(fmt::format("<{}> is not a whole number", element.name));
}

ClothesData ParseOutfit(const std::string& text) {
    const XmlElement root = engine::ParseXml(text, fileName);
    ClothesData outfit{ReadNumber(root.Child("OutfitMode"))};
    for (const XmlElement* part : root.Child("Outfit").Children("OutfitPart")) {
        outfit.indexes.push_back(ReadNumber(part->Child("Index")));
        // A colour that cannot be read becomes the default colour, whereas a bad index fails the
        // whole file.
        outfit.colors.push_back(engine::Color::FromHex(part->Child("Color").text).value_or(engine::Color()));
    }
    // Indexes and colours grow together, so one check covers both; more than five slots pass.
    if (outfit.indexes.size() < ClothesData::slotCount) root.place.Fail("the outfit has too few slots");
    return outfit;
}

std::optional<ClothesData> ReadOutfit() {
    return engine::PlayerFile(fileName).Load(ParseOutfit);
}

void WriteOutfit(const ClothesData& outfit, std::size_t slots) {
    std::string parts;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        parts += fmt::format("<OutfitPart><Index>{}</Index><Color>{}</Color></OutfitPart>",
                             outfit.indexes[slot], outfit.colors[slot].ToHex());
    }
    engine::PlayerFile(fileName).Write(
        fmt::format(R"(<?xml version="1.0" encoding="utf-8"?>)"
                    "<OutfitInformation><OutfitMode>{}</OutfitMode><Outfit>{}</Outfit></OutfitInformation>",
                    outfit.outfitOption, parts));
}

}  // namespace

ClothesData LoadClothes() {
    if (auto outfit = ReadOutfit()) return *outfit;
    GenerateClothesState();
    return DefaultOutfit();
}

void SaveOutfit(const ClothesData& cd) {
    // With five slots in the file, an outfit of seven is cut to its first five, and one of four is
    // a fault.
    const std::size_t slots = ReadOutfit().value_or(DefaultOutfit()).indexes.size();
    if (cd.indexes.size() < slots || cd.colors.size() < slots) {
        throw engine::Fault(fmt::format("{}: the outfit to save has fewer than {} slots", fileName, slots));
    }
    WriteOutfit(cd, slots);
}

void GenerateClothesState() {
    WriteOutfit(DefaultOutfit(), ClothesData::slotCount);
}

void SetOutfitOption(int option) {
    // LoadClothes makes the file if needed, so the outfit has the slot count that SaveOutfit then
    // asks for.
    ClothesData outfit = LoadClothes();
    outfit.outfitOption = option;
    SaveOutfit(outfit);
}

}  // namespace quenby::Parser
