#pragma once

#include "core/Bakery.h"

namespace bake {

/// What every recipe works with. It outlives the jobs.
struct Kitchen {
    const Sources& sources;
    const Cache& cache;
    Bakery& bakery;

    /// Adds a job whose results are worth keeping in the cache.
    void AddCached(Job job) const;
};

// Each of these adds the jobs that bake one source.
void PlanCopy(const Kitchen& kitchen, const Source& source);
void PlanCopyTo(const Kitchen& kitchen, const Source& source, const std::string& output);
void PlanServerFile(const Kitchen& kitchen, const Source& source);
void PlanSheet(const Kitchen& kitchen, const Source& source);
void PlanMusic(const Kitchen& kitchen, const Source& source);
void PlanEffect(const Kitchen& kitchen, const Source& source);
void PlanVideo(const Kitchen& kitchen, const Source& source);
/// A package for every English story scene.
void PlanVoiceOver(const Kitchen& kitchen, const Source& voices);

// These look at many sources together.
void PlanPackages(const Kitchen& kitchen);
/// Fills the gaps in the language folders of each chapter.
void PlanLanguages(const Kitchen& kitchen);

/// Bakes a resources folder into `resources/` and `server/` of a build folder.
Report BakeAll(const fs::path& resourcesFolder, const fs::path& buildFolder, const Cache& cache);

}  // namespace bake
