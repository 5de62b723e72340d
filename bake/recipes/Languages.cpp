/*
 * Where a language in the table lacks a text that the English folder has, plans a copy of the
 * nearest language's version or else of the English one. Existing translations are left to their
 * own jobs.
 */
#include <fmt/core.h>

#include "core/Text.h"
#include "recipes/Recipes.h"

namespace bake {
namespace {

constexpr const char* english = "_usa";

struct Language {
    const char* code;
    /// Whose files it takes before it falls back to the English ones.
    const char* nearest = english;
};

constexpr Language languages[] = {
    {"_eng"}, {"_srb"},       {"_ru"}, {"_fr"}, {"_de"},   {"_es"},           {"_pt"},
    {"_ita"}, {"_tr"},        {"_pl"}, {"_el"}, {"_hols"}, {"_hol", "_hols"}, {"_br", "_pt"},
    {"_ar"},  {"_ir", "_ar"}, {"_ja"}, {"_id"}, {"_ko"},   {"_ch"},           {"_hi"},
};

// Tries the extensions in this order, since a translation may be kept in another format than the
// English text.
const Source* FindText(const Sources& sources, const std::string& name) {
    for (const char* extension : {".xml", ".json", ".txt"}) {
        if (const Source* source = sources.Find(name + extension)) return source;
    }
    return nullptr;
}

}  // namespace

void PlanLanguages(const Kitchen& kitchen) {
    for (const Source* source : kitchen.sources.Matching("XML/")) {
        const std::vector<std::string> path = Split(source->name, "/");
        if (path.size() != 4 || path[2] != english) continue;
        const auto nameIn = [&](const char* code) {
            return fmt::format("XML/{}/{}/{}", path[1], code, source->Stem());
        };

        for (const auto& [code, nearest] : languages) {
            if (FindText(kitchen.sources, nameIn(code))) continue;
            const Source* translation = FindText(kitchen.sources, nameIn(nearest));
            // A "_br" folder without scene_2 gets the "_pt" one, or the English one if "_pt" lacks
            // it too. The output takes the extension of the file that stands in.
            const Source& standIn = translation ? *translation : *source;
            PlanCopyTo(kitchen, standIn,
                       "resources/" + nameIn(code) + fs::path(standIn.name).extension().string());
        }
    }
}

}  // namespace bake
