/*
 * Moves the player between screens behind a transition cover. A move records its destination,
 * starts the cover closing and in most cases saves; the operation for the end of that animation
 * then loads the screen. SetUp finds the menu manager and the cover, on which Start relies when it
 * prepares the menus and opens the cover. The destination and the main menu's notice are kept
 * outside the component, so they outlast the screen that set them.
 */
#include "story/navigation/ScenaControler.h"

#include "engine/core/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "localisation_sound/LanguageManager.h"
#include "localisation_sound/SoundManager.h"
#include "menus/chapters/ChapterPreview.h"
#include "menus/chapters/ScrolItemChapter.h"
#include "menus/chapters/ScrollManager.h"
#include "menus/panels/MenuManager.h"
#include "menus/panels/PopUpManager.h"
#include "menus/shell/Aplikacija.h"
#include "stage/builder/SceneCreator.h"
#include "stage/director/ActionManager.h"
#include "story/GlobalVariables.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryPaths.h"

namespace quenby {
namespace {

/// What the next main menu has to tell the player.
std::string pendingNotice;

bool IsOn(std::string_view screen) {
    return engine::Screens::Active().name == screen;
}

}  // namespace

ENGINE_COMPONENT(ScenaControler);

void ScenaControler::Describe(engine::Type<ScenaControler>& type) {
    type.Field("scrollManager", &ScenaControler::scrollManager)
        .Field("shopTextButton", &ScenaControler::shopTextButton)
        .Field("editorButton", &ScenaControler::editorButton)
        .Field("opensCover", &ScenaControler::opensCover)
        .Operation("GoToNextScene", &ScenaControler::GoToNextScene)
        .Operation("GoToHome", &ScenaControler::GoToHome)
        .Operation("GoToEndMenu", &ScenaControler::GoToEndMenu)
        .Operation("GoToEditorCharacter", &ScenaControler::GoToEditorCharacter)
        .Operation("GoToBlog", &ScenaControler::GoToBlog)
        .Operation("GoToRating", &ScenaControler::GoToRating)
        .Operation("LoadChat", &ScenaControler::LoadChat)
        .Operation("ShowInsertName", &ScenaControler::ShowInsertName)
        .Operation("SetScrollChapters", &ScenaControler::SetScrollChapters)
        .Operation("TestForce", &ScenaControler::TestForce);
}

void ScenaControler::SetUp() {
    // The flag is set whichever screen comes first. If that is "Gameplay", this turns to "Loading"
    // and stops before anything is looked up; if it is "Loading" itself, the setup simply goes on.
    if (!std::exchange(GlobalVariables::isFirstSceneLoaded, true) && !IsOn("Loading")) {
        engine::Screens::Load("Loading");
        return;
    }
    _menuManager = GetComponent<MenuManager>();
    blackCover = Owner().Find("Panel/TransitionCover");
    if (IsOn("MainMenu") && GlobalVariables::ShowStartLanguage()) OfferLanguages();
}

void ScenaControler::OfferLanguages() {
    _menuManager->PlayOpenAnimation(Owner().Find("StartLanguage")->GetComponent<engine::Animator>());
    Owner().Find("MainMenu/PlayBtn")->GetComponent<engine::CanvasGroup>()->SetAlpha(0.1f);
    Owner().Find("MainMenu/NativeAdsHolder")->SetActive(false);
}

void ScenaControler::Start() {
    if (opensCover || IsOn("MainMenu") || IsOn("EndMenu") || IsOn("EditorCharacter") || IsOn("ChatApp") ||
        IsOn("DownloadScene")) {
        OpenCover();
    }
    if (IsOn("MainMenu")) StartMainMenu();
    if (IsOn("EndMenu")) StartEndMenu();
    if (IsOn("ChatLoad")) Invoke("LoadChat", 0.5);
    if (shopTextButton) shopTextButton->SetText(LanguageManager::shop);
}

void ScenaControler::StartMainMenu() {
    if (SoundManager::instance) SoundManager::instance->SoundAction("MainTheme");
    // The exchange empties the notice as it is shown, so a later visit to the main menu does not
    // repeat it.
    if (!pendingNotice.empty()) PopUpManager::OfScreen()->ShowNotice(std::exchange(pendingNotice, {}));
}

void ScenaControler::StartEndMenu() {
    StoryBook& book = GlobalVariables::Book();
    // The same number unlocks the chapter and indexes the list: number 3 reads entry 3, the fourth
    // when counted from zero. EntryAt gives null past the end, and then no thumbnail is loaded and
    // the tile and the preview are handed null.
    const int chapter = book.GetCurrentNumOfChapter();
    book.SetChapterFreeToUnlock(chapter);
    const auto tile = Owner().Find("MainMenu/ButtonEmptyEnd")->GetComponent<ScrolItemChapter>();
    const auto next = EntryAt(book.listChapter, chapter);
    tile->SetData(next);
    // The tile's thumbnail and the preview's picture are loaded while the cover still hides the menu, not in
    // the frame that first shows them.
    if (const auto thumbnail = next ? ScrollManager::Thumbnail(next->name) : nullptr)
        engine::Renderer::Load(*thumbnail);
    if (const auto preview = Owner().GetComponentInChildren<ChapterPreview>()) preview->Foresee(next.get());
}

void ScenaControler::OpenCover() {
    if (blackCover) blackCover->GetComponent<engine::Animator>()->SetBool("IsOpen", true);
}

// True while the trigger is pending, or while the cover has been told to close and has not reached
// "Covered". A cover still waiting to open is not open either, but it rests in "Covered" without
// the trigger, so it does not count.
bool ScenaControler::IsLeaving() const {
    if (!blackCover) return false;
    const auto cover = blackCover->GetComponent<engine::Animator>();
    return cover->GetBool("Leave") || (!cover->GetBool("IsOpen") && cover->CurrentState() != "Covered");
}

void ScenaControler::Leave(Destination destination) {
    // Noted before the animation starts, because the closing cover is what later acts on it.
    // Unlike OpenCover, this needs the screen to have a cover.
    GlobalVariables::isNextScene = destination;
    const auto cover = blackCover->GetComponent<engine::Animator>();
    cover->SetBool("IsOpen", false);
    // A cover that has not opened yet has no closing to play, but must still raise its event.
    if (cover->CurrentState() == "Covered") cover->SetTrigger("Leave");
}

void ScenaControler::SaveAndLeave(Destination destination) {
    Leave(destination);
    // Only two moves out of "ChatApp" skip the save: going home and going to the end menu. Going
    // from there to the blog still saves.
    const bool chatHasSaved = IsOn("ChatApp") && (destination == Home || destination == EndMenu);
    if (!chatHasSaved) Aplikacija::SaveProgress();
}

void ScenaControler::GoToNextScene() {
    // Nothing is saved here; GoToNextSceneAfterAnima writes the scene to load once the cover has
    // closed.
    Leave(NextScene);
}

void ScenaControler::GoToEndMenu() {
    // The next chapter is earned now: the player may go home or leave before the end menu opens.
    if (const auto book = GlobalVariables::storyBook)
        book->SetChapterFreeToUnlock(book->GetCurrentNumOfChapter());
    SaveAndLeave(EndMenu);
}

void ScenaControler::GoToHomeWithNotice(std::string message) {
    pendingNotice = std::move(message);
    GoToHome();
}

void ScenaControler::GoToNextSceneAfterAnima() {
    const std::shared_ptr<StoryScene> scene = GlobalVariables::Book().GetCurrentScene();
    // Without a current scene the end menu takes over, and the saved chapter and scene names stay
    // as they were.
    if (!scene) return GoToEndMenuAfterAnim();
    SaveManager::SetString("ChapterToLoad", scene->nameChapter);
    SaveManager::SetString("SceneToLoad", scene->nameScene);
    SaveManager::Save();

    // A chat goes through "ChatLoad", whose Start passes on to "ChatApp" after half a second.
    if (GlobalVariables::IsChatScene()) {
        engine::Screens::Load("ChatLoad");
    } else if (!IsOn("Gameplay")) {
        engine::Screens::Load("Gameplay");
    } else {
        // Already on the gameplay screen, the scene is built in place; otherwise
        // StoryManager::Start builds it once "Gameplay" has loaded.
        SceneCreator::instance->CreateScene(scene->nameScene);
    }
}

void ScenaControler::GoToBlogAfterAnim() {
    engine::Log::Info("Idem na Blog");
    // Has to be read before the load, while the active screen is still the one the player came
    // from.
    GlobalVariables::isBlogOpenedByStory = IsOn("Gameplay") || IsOn("ChatApp");
    engine::Screens::Load("BlogScene");
}

void ScenaControler::ShowInsertName() {
    _menuManager->PlayOpenAnimation(Owner().Find("InsertName")->GetComponent<engine::Animator>());
}

void ScenaControler::SetScrollChapters() {
    if (!scrollManager)
        scrollManager =
            engine::FindComponent<ScrollManager>("Canvas/Chapters/Holder_Chapters/ChapterScroll/Scroll");
    if (!scrollManager)
        return engine::Log::Error("Ne mogu da pronadjem objekat Chapters/ChapterScroll/Scroll");
    scrollManager->OpenScroll("Chapter");
}

void ScenaControler::RefreshChapterInterface() {
    if (IsOn("MainMenu")) SetScrollChapters();
    if (IsOn("EndMenu")) ChapterPreview::instance->UpdateCurrentChapter();
}

void ScenaControler::TestForce() {
    engine::FindComponent<ActionManager>("Aplikacija")->DoAction(ActionStory("SetTitle_3_1"));
}

}  // namespace quenby
