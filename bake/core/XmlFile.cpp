/*
 * Parses a source with pugixml and reads attributes as text or numbers. Faults, from broken markup
 * to a wrong count of numbers, become a SourceError whose line is worked out from a byte offset.
 * Number goes through Numbers, and Numbers through Text, so they share its check for missing
 * attributes.
 */
#include "core/XmlFile.h"

#include <fmt/core.h>

#include "core/Error.h"
#include "core/Text.h"

namespace bake {

// Only a reference to the source is kept, so it must outlive this object.
XmlFile::XmlFile(const Source& source, unsigned options) : source(source) {
    const pugi::xml_parse_result result =
        document.load_buffer(source.bytes.data(), source.bytes.size(), options);
    if (!result)
        throw SourceError(source.location, LineAt(source.bytes, result.offset), result.description());
}

std::string XmlFile::Text(pugi::xml_node node, const char* attribute) const {
    std::string text = node.attribute(attribute).value();
    // pugixml gives an empty string for a missing attribute, so missing and empty fail alike.
    if (text.empty()) Fail(node, fmt::format("<{}> needs \"{}\"", node.name(), attribute));
    return text;
}

double XmlFile::Number(pugi::xml_node node, const char* attribute, double fallback) const {
    // The fallback is for a missing attribute only; a malformed one fails.
    return node.attribute(attribute) ? Numbers(node, attribute, 1).front() : fallback;
}

std::vector<double> XmlFile::Numbers(pugi::xml_node node, const char* attribute, size_t count) const {
    std::vector<double> numbers;
    for (const std::string& word : Split(Text(node, attribute), " ,\t\r\n")) {
        const std::optional<double> number = ParseNumber(word);
        if (!number) Fail(node, fmt::format("\"{}\" in \"{}\" is not a number", word, attribute));
        numbers.push_back(*number);
    }
    if (numbers.size() != count) Fail(node, fmt::format("\"{}\" takes {} number(s)", attribute, count));
    return numbers;
}

void XmlFile::Fail(pugi::xml_node node, const std::string& message) const {
    throw SourceError(source.location, LineAt(source.bytes, node.offset_debug()), message);
}

}  // namespace bake
