/*
 * Reads font descriptions into an ordered list of families and picks a face for each character.
 * Load puts a font's own families before those of its fallback, and Choose goes through them in
 * that order, so the order is the priority. Families hold plain pointers to faces, which
 * FontFace::Find keeps for the whole run.
 */
#include "engine/text/Font.h"

#include "engine/core/Xml.h"
#include "engine/text/FontFace.h"

namespace engine {
namespace {

HanRegion defaultRegion = HanRegion::Chinese;

// A style that is not given answers `otherwise`, but one that names an unknown file is an error at
// that attribute. The `face` index, 0 by default, serves all styles of the family.
FontFace* ReadFace(const XmlElement& family, std::string_view style, FontFace* otherwise) {
    const XmlAttribute* file = family.FindAttribute(style);
    if (!file) return otherwise;
    FontFace* face =
        FontFace::Find(file->value, family.FindAttribute("face") ? family.IntAttribute("face") : 0);
    if (!face) file->place.Fail("the build found no font file \"" + file->value + '"');
    return face;
}

std::optional<HanRegion> ReadRegion(const XmlElement& family) {
    const XmlAttribute* region = family.FindAttribute("region");
    // No region means that the family serves every region.
    if (!region) return {};
    if (region->value == "japanese") return HanRegion::Japanese;
    if (region->value == "korean") return HanRegion::Korean;
    if (region->value == "chinese") return HanRegion::Chinese;
    region->place.Fail("a region is japanese, korean or chinese");
}

}  // namespace

Asset<Font> Font::Load(std::string_view path) {
    return SharedAsset<Font>(path, [path] {
        const XmlElement root = LoadXml(path);
        root.AllowAttributes({"fallback"});
        auto font = std::make_shared<Font>();
        for (const XmlElement& family : root.children) font->families.push_back(ReadFamily(family));
        if (const XmlAttribute* fallback = root.FindAttribute("fallback")) {
            // Only the families of the fallback are read, not a fallback it names itself, so two
            // fonts that name each other cannot loop.
            const XmlElement other = LoadXml(fallback->value);
            for (const XmlElement& family : other.children) font->families.push_back(ReadFamily(family));
        }
        // Choose takes the front family when nothing matches, so the list must not be empty.
        if (font->families.empty()) root.place.Fail("a font needs a family");
        return font;
    });
}

Asset<Font> Font::Default() {
    static const Asset<Font> body = Load("Fonts/Body");
    return body;
}

void Font::SetDefaultRegion(HanRegion region) {
    defaultRegion = region;
}

HanRegion Font::DefaultRegion() {
    return defaultRegion;
}

Font::Choice Font::Choose(char32_t character, bool bold, bool italic, HanRegion region) const {
    for (const Family& family : families) {
        // A family for Japanese is passed over for Korean text even if it has the character.
        if (family.region && family.region != region) continue;
        // The styled face itself is asked: when the bold file lacks a character the search moves
        // on, even if the regular file has it.
        if (const Choice choice = family.Styled(bold, italic); choice.face->Has(character)) return choice;
    }
    return families.front().Styled(bold, italic);
}

Font::Choice Font::Family::Styled(bool isBold, bool isItalic) const {
    // The flag is the index: 0 for regular, 1 for bold. Bold italic without a `boldItalic` file
    // gives the bold upright face, leaning, and not the plain italic.
    if (isItalic && italic[isBold]) return {italic[isBold]};
    return {upright[isBold], isItalic};
}

Font::Family Font::ReadFamily(const XmlElement& element) {
    element.AllowAttributes({"regular", "bold", "italic", "boldItalic", "face", "region"});
    FontFace* regular = ReadFace(element, "regular", nullptr);
    if (element.name != "family" || !regular) element.place.Fail("expected a <family> with a regular face");
    // Bold falls back to regular, so an upright face is never null. Italic ones stay null, which
    // is how Styled knows to lean.
    return {{regular, ReadFace(element, "bold", regular)},
            {ReadFace(element, "italic", nullptr), ReadFace(element, "boldItalic", nullptr)},
            ReadRegion(element)};
}

}  // namespace engine
