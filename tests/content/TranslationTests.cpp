/*
 * Compares translated story files with the English ones, and checks that the listed languages have
 * their interface strings and notices. OutlineOf reduces a file to rows that leave out the wording
 * of ordinary text, so two outlines differ when structure, attributes or the kind of a text
 * differ.
 */
#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

// These replace _usa in a path, so 1/_usa/scene_1 is compared with 1/_pt/scene_1.
constexpr const char* translations[]{"_ar", "_pt", "_ja"};

/// What a translation must keep of a text: whether it is a thought, a photo or a sticker, or empty.
std::string Marks(std::string_view text) {
    text = Trim(text);
    // Picture and sticker texts are kept whole because a translation must repeat them exactly,
    // whereas "#Hm#" is reduced to "thought".
    if (Contains(text, "image_") || Contains(text, "sticker_")) return std::string(text);
    return text.empty() ? "" : text.starts_with('#') && text.ends_with('#') ? "thought" : "text";
}

// Writes a parent before its children. The child count keeps nesting visible in the flat list: a
// holding b and c starts with 2, but a holding b, which holds c, starts with 1.
void Outline(const XmlElement& element, std::vector<std::string>& rows) {
    std::string row = element.name;
    for (const XmlAttribute& attribute : element.attributes)
        row += fmt::format(" {}={}", attribute.name, attribute.value);
    rows.push_back(fmt::format("{} ({}) {}", row, element.children.size(), Marks(element.text)));
    for (const XmlElement& child : element.children) Outline(child, rows);
}

std::vector<std::string> OutlineOf(const std::string& path) {
    std::vector<std::string> rows;
    // Paths carry no extension, so an XML file of that name is tried first and a text file is read
    // otherwise.
    if (Resources::Find(path + ".xml")) {
        Outline(LoadXml(path), rows);
    } else {
        for (const std::string& line : Split(Resources::LoadText(path).value(), '\n'))
            rows.push_back(Marks(line));
    }
    return rows;
}

using Translations = tests::SceneTest;

TEST_F(Translations, KeepTheStructureAndActionsOfTheEnglish) {
    int compared = 0;
    for (const char* extension : {".xml", ".txt"}) {
        for (const std::string& english : Resources::List("XML", extension)) {
            if (!Contains(english, "/_usa/")) continue;
            for (const char* language : translations) {
                const std::string translated = ReplaceAll(english, "_usa", language);
                EXPECT_EQ(OutlineOf(translated), OutlineOf(english)) << translated;
                // Equal outlines alone would also accept an untouched copy of the English.
                EXPECT_NE(Resources::LoadText(translated), Resources::LoadText(english)) << translated;
                ++compared;
            }
        }
    }
    // Without this, an empty file list would pass.
    EXPECT_GT(compared, 0);
}

TEST_F(Translations, EveryLanguageHasEveryInterfaceStringAndNotice) {
    const XmlElement notices = LoadXml("XML/Language/Notices");
    for (const std::string& language :
         Split("_usa _eng _srb _ru _fr _de _es _pt _ita _tr _pl _el _hols _br _ar _ir _ja _id _ko _ch _hi",
               ' ')) {
        const XmlElement strings = LoadXml("XML/Language/Language" + language);
        // The count is fixed, so a string added to the language files needs a new number here.
        EXPECT_EQ(strings.children.size(), 107u) << language;
        for (const XmlElement& string : strings.children)
            EXPECT_NE(string.text, "") << string.place.ToString();

        // A language can lean on a relative for notices it lacks. The borrowed element names the
        // relative, _eng leans on _usa, and a language with no entry falls back on itself.
        const std::string relative =
            language == "_eng" ? "_usa" : notices.Child("borrowed").AttributeOr(language, language);
        for (const XmlElement* notice : notices.Children("notice")) {
            EXPECT_NE(notice->AttributeOr(language, notice->AttributeOr(relative, "")), "")
                << notice->Attribute("key") << " in " << language;
        }
    }
}

}  // namespace
