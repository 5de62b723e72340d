/*
 * Plans the .mp4 and .ogg of a film. The storyboard is read while planning, because the music and
 * inputs it names make up the key.
 */
#include "recipes/Recipes.h"
#include "sound/Score.h"
#include "video/Film.h"

namespace bake {

void PlanVideo(const Kitchen& kitchen, const Source& source) {
    const Storyboard storyboard(source, kitchen.sources);
    Digest key = Digest("video 1").Add(ScoreKey(*storyboard.music).Hex());
    for (const Source* input : storyboard.inputs) key.Add(input->bytes);

    const std::string output = "resources/Packed/" + source.Stem();
    // Copies the storyboard, a local that is gone once planning ends.
    kitchen.AddCached({&source, {output + ".mp4", output + ".ogg"}, key, [&kitchen, storyboard] {
                           const Film film = Shoot(storyboard, kitchen.cache);
                           return std::vector{film.mp4, film.ogg};
                       }});
}

}  // namespace bake
