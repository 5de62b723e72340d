#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where something is written.
struct Place {
    std::string_view file;  ///< Stays valid for the whole run.
    int line = 0;

    /// "file:line".
    std::string ToString() const;
    /// Throws a `Fault` that begins with the place.
    [[noreturn]] void Fail(std::string_view message) const;
};

struct XmlAttribute {
    std::string name, value;
    Place place;
    /// Whether a reader has looked it up, so that a check can tell what a reader passes over.
    mutable bool isRead = false;
};

/// An element of an XML document. The operations that require something fail with the element's place. Those
/// that look up an attribute or a child note it as read, or else the name as missed; `WholeText` notes the
/// descendants as read.
struct XmlElement {
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    /// The element's own text, as written; white space between child elements is dropped.
    std::string text;
    Place place;
    /// How much of the parent's own text stands before the element.
    std::size_t textOffset = 0;
    /// Whether a reader has looked it up among its parent's children.
    mutable bool isRead = false;
    /// The names that a reader looked up and did not find, each once.
    mutable std::vector<std::string> missedAttributes, missedChildren;

    /// The text with that of all descendants in its place.
    std::string WholeText() const;

    const XmlAttribute* FindAttribute(std::string_view key) const;
    const std::string& Attribute(std::string_view key) const;
    std::string AttributeOr(std::string_view key, std::string_view fallback) const;
    int IntAttribute(std::string_view key) const;
    float FloatAttributeOr(std::string_view key, float fallback) const;
    bool BoolAttributeOr(std::string_view key, bool fallback) const;
    /// Notes as read an attribute that a reader knows and takes nothing from.
    void PassOver(std::string_view key) const { FindAttribute(key); }
    /// Fails on an attribute that is not listed.
    void AllowAttributes(std::initializer_list<std::string_view> keys) const;

    /// The first child of that name.
    const XmlElement* FindChild(std::string_view childName) const;
    const XmlElement& Child(std::string_view childName) const;
    std::vector<const XmlElement*> Children(std::string_view childName) const;

    XmlElement& SetAttribute(std::string_view key, std::string value);
    /// The reference lasts until the next child is added.
    XmlElement& AddChild(std::string childName, std::string childText = {});
};

/// The root element of a document. Malformed text is a `Fault` that names `fileName` and the line.
XmlElement ParseXml(std::string_view text, std::string_view fileName);
/// The root element of the text resource at `path`. A missing resource is a `Fault` too.
XmlElement LoadXml(std::string_view path);
/// An indented UTF-8 document without a byte-order mark.
std::string WriteXml(const XmlElement& root);

}  // namespace engine
