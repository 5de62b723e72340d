/*
 * Supplies actor names for display and prepares the punctuation of right-to-left texts.
 */
#include "story/model/StoryText.h"

#include "localisation_sound/model/ChosenLanguage.h"
#include "story/model/PlayerProfile.h"
#include "story/model/StoryState.h"

namespace quenby::GlobalVariables {

std::string GetActorName(std::string_view actor) {
    if (actor == "Me") return strMyName;
    const auto data = Book().GetActorData(actor);
    return data ? ShapeForLanguage(EntryOf(data->dicNames, chosenLanguage)) : std::string();
}

void SetTackaForArabian(std::string& text) {
    // "!.Hi" becomes ".Hi." and then "Hi..". The limit also ends the loop for a text of nothing
    // but dots, which would otherwise go round forever.
    for (int moved = 0; moved < 3 && (text.starts_with('.') || text.starts_with('!')); ++moved) {
        text.erase(0, 1) += '.';
    }
}

}  // namespace quenby::GlobalVariables
