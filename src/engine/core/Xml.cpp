/*
 * Turns XML text into a tree of `XmlElement` values and back, with pugixml doing the parsing and
 * writing. `LoadXml` finds and reads a resource, `ParseXml` parses it, and `Convert` copies the
 * nodes into elements that carry their place in the file. The lookups on an element mark what they
 * find as read and note the names that they miss, even though they are const. Errors in content go
 * through `Place::Fail`, so that the `Fault` names file and line.
 */
#include "engine/core/Xml.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

/// Turns offsets into places. The offsets must not decrease.
class LineCounter {
public:
    LineCounter(std::string_view text, std::string_view fileName) : rest(text) {
        // Each file name is kept once for the whole run. The nodes of a set do not move, so a
        // `Place` can go on referring to its name after the counter is gone.
        static std::set<std::string, std::less<>> fileNames;
        place = {*fileNames.emplace(fileName).first, 1};
    }

    Place At(std::ptrdiff_t offset) {
        const std::string_view passed = rest.substr(0, std::max<std::ptrdiff_t>(offset - position, 0));
        place.line += static_cast<int>(std::ranges::count(passed, '\n'));
        position += std::ssize(passed);
        rest.remove_prefix(passed.size());
        return place;
    }

private:
    std::string_view rest;
    std::ptrdiff_t position = 0;
    Place place;
};

XmlElement Convert(pugi::xml_node node, LineCounter& lines, int depth) {
    constexpr int deepest = 200;
    // The place is taken before the children are visited, which keeps the offsets in document
    // order, as `LineCounter` needs.
    XmlElement element{.name = node.name(), .place = lines.At(node.offset_debug())};
    // Bounds the recursion here and in the methods that later walk the tree. The root has depth 0,
    // so depth 200 still passes.
    if (depth > deepest) element.place.Fail("elements are nested too deeply");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.push_back({attribute.name(), attribute.value(), element.place});
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Convert(child, lines, depth + 1));
            // Remembers where the child stood within its parent's text. In <p>ab<b>c</b>d</p> the
            // text becomes "abd" and the offset of b is 2.
            element.children.back().textOffset = element.text.size();
        } else {
            // With the default options pugixml leaves out comments and pieces of mere white space,
            // so what arrives here is text or CDATA.
            element.text += child.value();
        }
    }
    return element;
}

void Append(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const XmlAttribute& attribute : element.attributes) {
        node.append_attribute(attribute.name.c_str()) = attribute.value.c_str();
    }
    // Written as one piece ahead of the children; `textOffset` plays no part.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) Append(node, child);
}

void NoteMissed(std::vector<std::string>& missed, std::string_view name) {
    // A name is noted once, however often it is asked for.
    if (std::ranges::count(missed, name) == 0) missed.emplace_back(name);
}

[[noreturn]] void FailValue(const XmlAttribute& attribute, std::string_view expected) {
    attribute.place.Fail(fmt::format("{}=\"{}\" is not {}", attribute.name, attribute.value, expected));
}

}  // namespace

std::string Place::ToString() const {
    return fmt::format("{}:{}", file, line);
}

void Place::Fail(std::string_view message) const {
    throw Fault(fmt::format("{}: {}", ToString(), message));
}

std::string XmlElement::WholeText() const {
    std::string whole = text;
    // From last to first, so that an insertion does not shift the offsets still to be used, and
    // children with the same offset keep their order. With "abd" and a child "c" at 2, the result
    // is "abcd".
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        child->isRead = true;
        whole.insert(child->textOffset, child->WholeText());
    }
    return whole;
}

const XmlAttribute* XmlElement::FindAttribute(std::string_view key) const {
    // When a name occurs twice, the first one counts.
    const auto found = std::ranges::find(attributes, key, &XmlAttribute::name);
    if (found == attributes.end()) {
        NoteMissed(missedAttributes, key);
        return nullptr;
    }
    found->isRead = true;
    return &*found;
}

// The reference points into this element, so it lasts no longer than the attribute does.
const std::string& XmlElement::Attribute(std::string_view key) const {
    if (const XmlAttribute* attribute = FindAttribute(key)) return attribute->value;
    place.Fail(fmt::format("<{}> lacks the attribute \"{}\"", name, key));
}

std::string XmlElement::AttributeOr(std::string_view key, std::string_view fallback) const {
    const XmlAttribute* attribute = FindAttribute(key);
    return attribute ? attribute->value : std::string(fallback);
}

int XmlElement::IntAttribute(std::string_view key) const {
    if (const auto value = TryParseInt(Attribute(key))) return *value;
    // `FindAttribute` cannot give null here, as `Attribute` would have thrown already.
    FailValue(*FindAttribute(key), "a whole number");
}

float XmlElement::FloatAttributeOr(std::string_view key, float fallback) const {
    const XmlAttribute* attribute = FindAttribute(key);
    // The fallback stands in only for a missing attribute; one that is there but malformed fails.
    if (!attribute) return fallback;
    if (const auto value = TryParseFloat(attribute->value)) return *value;
    FailValue(*attribute, "a number");
}

bool XmlElement::BoolAttributeOr(std::string_view key, bool fallback) const {
    const XmlAttribute* attribute = FindAttribute(key);
    if (!attribute) return fallback;
    // Only these two spellings count: "True" or "1" fails.
    if (attribute->value != "true" && attribute->value != "false") FailValue(*attribute, "true or false");
    return attribute->value == "true";
}

// Fails at the first attribute that is not among the keys, and marks none as read.
void XmlElement::AllowAttributes(std::initializer_list<std::string_view> keys) const {
    for (const XmlAttribute& attribute : attributes) {
        if (std::ranges::count(keys, attribute.name) > 0) continue;
        attribute.place.Fail(fmt::format("<{}> has no attribute \"{}\"", name, attribute.name));
    }
}

const XmlElement* XmlElement::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    if (found == children.end()) {
        NoteMissed(missedChildren, childName);
        return nullptr;
    }
    found->isRead = true;
    return &*found;
}

const XmlElement& XmlElement::Child(std::string_view childName) const {
    if (const XmlElement* child = FindChild(childName)) return *child;
    place.Fail(fmt::format("<{}> lacks the element <{}>", name, childName));
}

// The pointers lead to the children held in this element, in document order, and are good only
// while those stay in place. None at all is noted as a miss, not a failure.
std::vector<const XmlElement*> XmlElement::Children(std::string_view childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children) {
        if (child.name != childName) continue;
        child.isRead = true;
        found.push_back(&child);
    }
    if (found.empty()) NoteMissed(missedChildren, childName);
    return found;
}

XmlElement& XmlElement::SetAttribute(std::string_view key, std::string value) {
    auto found = std::ranges::find(attributes, key, &XmlAttribute::name);
    // A new attribute goes to the end and takes the element's place, having none of its own in a
    // file.
    if (found == attributes.end()) found = attributes.insert(found, {std::string(key), {}, place});
    found->value = std::move(value);
    return *this;
}

// Returns the new child, whereas `SetAttribute` returns the element itself; a chained call
// therefore goes on at the child.
XmlElement& XmlElement::AddChild(std::string childName, std::string childText) {
    return children.emplace_back(XmlElement{.name = std::move(childName), .text = std::move(childText)});
}

XmlElement ParseXml(std::string_view text, std::string_view fileName) {
    LineCounter lines(text, fileName);
    pugi::xml_document document;
    // `load_buffer` parses a copy, so `text` stays unchanged for `lines` to count in.
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) lines.At(result.offset).Fail(fmt::format("malformed XML ({})", result.description()));
    // There is a root element here, because pugixml reports a document without one as an error.
    return Convert(document.document_element(), lines, 0);
}

XmlElement LoadXml(std::string_view path) {
    const auto file = Resources::FindText(path);
    const auto text = file ? ReadFile(*file) : std::nullopt;
    // A file that cannot be read or is too large ends here as well.
    if (!text) throw Fault(fmt::format("{}.xml: the file is missing", path));
    // Named by what was read, which may be a text resource of another kind.
    return ParseXml(*text, fmt::format("{}{}", path, file->extension().string()));
}

std::string WriteXml(const XmlElement& root) {
    pugi::xml_document document;
    Append(document, root);
    std::ostringstream text;
    // The default format adds an XML declaration and indents, here by two spaces a level.
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

}  // namespace engine
