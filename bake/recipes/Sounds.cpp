/*
 * Plans one Ogg file for each score or effect. An effect goes through the cache by AddCached,
 * while music is added directly and hands the cache to PlayScore.
 */
#include "recipes/Recipes.h"
#include "sound/Effect.h"
#include "sound/Score.h"

namespace bake {

void PlanMusic(const Kitchen& kitchen, const Source& source) {
    kitchen.bakery.Add({&source, {"resources/" + source.WithExtension("ogg")}, ScoreKey(source), [&] {
                            return std::vector{PlayScore(source, kitchen.cache)};
                        }});
}

void PlanEffect(const Kitchen& kitchen, const Source& source) {
    kitchen.AddCached(
        {&source, {"resources/" + source.WithExtension("ogg")}, Digest("effect 2").Add(source.bytes), [&] {
             return std::vector{SynthesiseEffect(source)};
         }});
}

}  // namespace bake
