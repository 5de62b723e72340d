/*
 * Finds a message by its key in an XML table loaded on first use, picks the text for the chosen
 * language, puts the detail in and shapes the result for display.
 */
#include "localisation_sound/model/Notices.h"

#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "localisation_sound/model/ChosenLanguage.h"

namespace quenby {
namespace {

constexpr std::string_view english = "_usa";

const engine::XmlElement& Table() {
    static const engine::XmlElement table = engine::LoadXml("XML/Language/Notices");
    return table;
}

const std::string& InChosenLanguage(const engine::XmlElement& notice) {
    // A notice's own text wins; next comes the language that "borrowed" names for the chosen one,
    // then English.
    if (const engine::XmlAttribute* own = notice.FindAttribute(chosenLanguage)) return own->value;
    const std::string relative = Table().Child("borrowed").AttributeOr(chosenLanguage, english);
    return notice.Attribute(notice.FindAttribute(relative) ? relative : english);
}

}  // namespace

std::string Notice(std::string_view key, std::string_view detail) {
    for (const engine::XmlElement* notice : Table().Children("notice")) {
        if (notice->Attribute("key") != key) continue;
        // The detail goes in before shaping, so it is shaped together with the text around it.
        return ShapeForLanguage(engine::ReplaceAll(InChosenLanguage(*notice), "{}", detail));
    }
    Table().place.Fail("there is no interface string or notice \"" + std::string(key) + '"');
}

}  // namespace quenby
