/*
 * Plans jobs that write a source's bytes unchanged to one output, once XML and JSON sources have
 * been parsed to show that they are well formed. PlanCopy and PlanServerFile only choose the path
 * for PlanCopyTo.
 */
#include <nlohmann/json.hpp>

#include "core/Error.h"
#include "core/Text.h"
#include "core/XmlFile.h"
#include "recipes/Recipes.h"

namespace bake {
namespace {

void CheckSyntax(const Source& source) {
    if (source.name.ends_with(".xml")) const XmlFile parsed(source);
    if (!source.name.ends_with(".json")) return;
    try {
        const nlohmann::json parsed = nlohmann::json::parse(source.bytes);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1, so one is taken off to get an offset into the source.
        throw SourceError(source.location, LineAt(source.bytes, error.byte - 1), error.what());
    }
}

}  // namespace

void PlanCopyTo(const Kitchen& kitchen, const Source& source, const std::string& output) {
    kitchen.bakery.Add({&source, {output}, Digest("copy 1").Add(source.bytes), [&source] {
                            CheckSyntax(source);
                            return std::vector{source.bytes};
                        }});
}

void PlanCopy(const Kitchen& kitchen, const Source& source) {
    PlanCopyTo(kitchen, source, "resources/" + source.name);
}

void PlanServerFile(const Kitchen& kitchen, const Source& source) {
    // Keeps the slash: "Server/a/b.json" becomes "server/a/b.json".
    PlanCopyTo(kitchen, source, "server" + source.name.substr(source.name.find('/')));
}

}  // namespace bake
