/*
 * Runs a whole bake: each source is matched to a recipe by its name, the recipe adds jobs to the
 * bakery, packages and languages add theirs from many sources together, and Finish gives the
 * report. The jobs hold references to locals of BakeAll, so they must be done before it returns.
 */
#include "recipes/Recipes.h"

#include <algorithm>

namespace bake {
namespace {

struct Rule {
    std::string_view prefix;
    std::string_view suffix;
    /// None for the sources that are baked only as a share of something else.
    void (*plan)(const Kitchen&, const Source&);
};

/// The first rule that fits a source's name holds.
constexpr Rule rules[] = {
    {"Packages/", "", nullptr},    {"Server/", "", PlanServerFile},
    {"Video/", ".xml", PlanVideo}, {"Audio/Voices.xml", "", PlanVoiceOver},
    {"", ".abc", PlanMusic},       {"", ".sox", PlanEffect},
    {"", ".svg", PlanSheet},       {"", "", PlanCopy},
};

// The last rule fits every name, which makes the dereference valid, so it must stay last.
// "Video/a.svg" misses the Video rule by its suffix and goes to PlanSheet.
const Rule& RuleFor(const Source& source) {
    return *std::ranges::find_if(rules, [&](const Rule& rule) {
        return source.name.starts_with(rule.prefix) && source.name.ends_with(rule.suffix);
    });
}

}  // namespace

void Kitchen::AddCached(Job job) const {
    // The old function is moved into the new one, while the key is copied because the job still
    // carries it.
    job.make = [this, key = job.key, make = std::move(job.make)] { return cache.FetchAll(key, make); };
    bakery.Add(std::move(job));
}

Report BakeAll(const fs::path& resourcesFolder, const fs::path& buildFolder, const Cache& cache) {
    const Sources sources(resourcesFolder);
    Bakery bakery(buildFolder);
    const Kitchen kitchen{sources, cache, bakery};

    for (const Source* source : sources.Matching("")) {
        const Rule& rule = RuleFor(*source);
        if (rule.plan) bakery.Attempt(*source, [&] { rule.plan(kitchen, *source); });
    }
    PlanPackages(kitchen);
    PlanLanguages(kitchen);
    return bakery.Finish();
}

}  // namespace bake
