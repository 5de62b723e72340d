/*
 * Turns a chapter into the number, title and caption to display, and carries out what its buttons
 * lead to: a scene, a popup, a trailer or a link. The functions keep no state of their own and
 * work from the chapter and the shared language settings.
 */
#include "menus/chapters/ChapterActions.h"

#include "engine/core/ArabicShaping.h"
#include "engine/core/Strings.h"
#include "engine/device/Application.h"
#include "localisation_sound/LanguageManager.h"
#include "menus/panels/PopUpManager.h"
#include "menus/shell/Aplikacija.h"
#include "story/model/GeneralGlobalVariables.h"
#include "story/navigation/ScenaControler.h"

namespace quenby::ChapterActions {

int NumberOf(const StoryChapter& chapter) {
    // "12" gives 12, and a promotion's name such as "SnowPost" gives 0.
    return engine::TryParseInt(chapter.name).value_or(0);
}

std::string TitleOf(const StoryChapter& chapter) {
    const std::string& language = GeneralGlobalVariables::strMyLanguage;
    const std::string title = EntryOf(chapter.dicNameLanguages, language);
    // The English title is returned unshaped, even when the story's language runs from right to
    // left.
    if (title.empty()) return EntryOf(chapter.dicNameLanguages, "_usa");
    return IsRightToLeft(language) ? engine::ShapeArabic(title) : title;
}

// A right-to-left text is in display order, so what follows it stands before it.
std::string CaptionOf(const StoryChapter& chapter) {
    const std::string& word = LanguageManager::chapter;
    return IsRightToLeft() ? chapter.name + " " + word : word + " " + chapter.name;
}

TextMap<engine::Asset<engine::Sprite>> ByName(const std::vector<engine::Asset<engine::Sprite>>& sprites) {
    TextMap<engine::Asset<engine::Sprite>> byName;
    // If two sprites share a name, the later one stays.
    for (const auto& sprite : sprites) byName[sprite->Name()] = sprite;
    return byName;
}

void GoToStory() {
    ScenaControler::OfScreen()->GoToNextScene();
}

void AskToFinishPrevious() {
    PopUpManager::OfScreen()->ShowFinishPrevious();
}

void OpenNextTrailer() {
    Aplikacija::AnalyticsEvent("BlogTrailerChapter");
    Aplikacija::WatchTrailer();
}

void OpenPromotion(const StoryChapter& chapter) {
    // Promotions other than "SnowPost" share one event.
    Aplikacija::AnalyticsEvent(chapter.name == "SnowPost" ? "PromotionSnowPost" : "PromotionMoreStories");
    engine::Application::OpenUrl(chapter.linkgp);
}

}  // namespace quenby::ChapterActions
