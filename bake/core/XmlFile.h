#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/Sources.h"

namespace bake {

/// A parsed source that blames its faults on their lines.
class XmlFile {
public:
    explicit XmlFile(const Source& source, unsigned options = pugi::parse_default);

    pugi::xml_node Root() const { return document.document_element(); }

    std::string Text(pugi::xml_node node, const char* attribute) const;
    double Number(pugi::xml_node node, const char* attribute, double fallback) const;
    /// Exactly `count` numbers, with blanks or commas between them.
    std::vector<double> Numbers(pugi::xml_node node, const char* attribute, size_t count) const;

    [[noreturn]] void Fail(pugi::xml_node node, const std::string& message) const;

private:
    const Source& source;
    pugi::xml_document document;
};

}  // namespace bake
