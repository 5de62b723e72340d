/*
 * Runs the tester's panel on the main menu, where numbered buttons choose a chapter, scene and
 * item to play from. The chosen chapter lives in a static and decides what the scene buttons
 * offer, while the position to play from lives in the save. Stepping the chapter refreshes the
 * buttons and the marks; picking a scene moves the story and shows its item buttons. ShowCursor
 * and PlayFromCursor then work from the saved position. The remaining operations reset the save,
 * log a walk through the story, take a picture or open test features.
 */
#include "tools/panel/HelpTest.h"

#include <fmt/format.h>

#include "chat_content/packages/ContentBundleManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "platform/storage/StorageNotice.h"
#include "stage/actors/ActorControl.h"
#include "story/GlobalVariables.h"
#include "story/model/SaveManager.h"
#include "story/model/SceneFile.h"
#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"
#include "story/navigation/ScenaControler.h"
#include "tools/model/StoryWalk.h"
#include "tools/model/TesterMode.h"

namespace quenby {
namespace {

namespace Log = engine::Log;
using GlobalVariables::Book;

constexpr std::string_view sceneButtons = "Canvas/MainMenu/TestCoshka";
constexpr std::string_view itemButtons = "Canvas/MainMenu/TestCoshkaItems";

/// The children "0", "1", ... of the object at the path.
std::vector<HelpTest::Object> NumberedButtons(std::string_view path) {
    // The children must be named from "0" up without gaps. They are fetched by name, so the result
    // follows the numbers even if the hierarchy has another order.
    const auto holder = engine::Find(path);
    std::vector<HelpTest::Object> buttons;
    for (int number = 0; number < holder->ChildCount(); ++number)
        buttons.push_back(holder->Find(std::to_string(number)));
    return buttons;
}

void MarkButton(std::string_view path, int marked) {
    int number = 0;
    // Every button is set, so the earlier mark goes away in the same pass. A number that no button
    // has, such as -1, clears them all.
    for (const auto& button : NumberedButtons(path)) button->Find("Mark")->SetActive(number++ == marked);
}

std::shared_ptr<StoryScene> SceneAt(int chapterIndex, int sceneIndex) {
    // The result is null when there is no such chapter or scene. Callers rely on this to hide
    // spare buttons and to recognise a position past the end.
    const auto chapter = EntryAt(Book().listChapter, chapterIndex);
    return chapter ? EntryAt(chapter->listStoryScene, sceneIndex) : nullptr;
}

void LogRoute(const ChapterRoute& route) {
    for (const auto& scene : route.scenes)
        Log::Info(fmt::format("Chapter: {}| Scene: {}", scene->nameChapter, scene->nameScene));
    if (route.loopsBackTo)
        Log::Warning(fmt::format("The saved branches lead back to {}", route.loopsBackTo->nameScene));
}

}  // namespace

ENGINE_COMPONENT(HelpTest);

void HelpTest::Describe(engine::Type<HelpTest>& type) {
    type.Field("cursorLabel", &HelpTest::cursorLabel)
        .Operation("CheckTestOnBtn", &HelpTest::CheckTestOnBtn)
        .Operation("SetChapNum", &HelpTest::SetChapNum)
        .Operation("ReverseChapNum", &HelpTest::ReverseChapNum)
        .Operation("SetNextSceneParam", &HelpTest::SetNextSceneParam)
        .Operation("SetNextSceneIndex", &HelpTest::SetNextSceneIndex)
        .Operation("SetNextStoryItemIndex", &HelpTest::SetNextStoryItemIndex)
        .Operation("ShowCursor", &HelpTest::ShowCursor)
        .Operation("PlayFromCursor", &HelpTest::PlayFromCursor)
        .Operation("ResetSaveManager", &HelpTest::ResetSaveManager)
        .Operation("TestNextScene", &HelpTest::TestNextScene)
        .Operation("SaveScreenShoot", &HelpTest::SaveScreenShoot)
        .Operation("GoToActorTest", &HelpTest::GoToActorTest)
        .Operation("TestNotification", &HelpTest::TestNotification)
        .Operation("UnlockAll", &HelpTest::UnlockAll)
        .Operation("DailyRewardAllFinished", &HelpTest::DailyRewardAllFinished);
}

void HelpTest::CheckTestOnBtn() {
    if (const auto panel = engine::Find("Canvas/MainMenu/TestON")) panel->SetActive(IsTesterMode());
}

void HelpTest::Start() {
    // -1 stands for no choice yet and becomes the last chapter. The field is static, so a later
    // visit finds the earlier choice and skips this.
    if (chapNum == -1) chapNum = Book().numberOfStoryChapter - 1;
    // Other screens leave before chapBtn is set, so ShowChapter must not be reached from them.
    if (engine::Screens::Active().name != "MainMenu") return;
    chapBtn = engine::FindComponent<engine::Label>("Canvas/MainMenu/TestChapter/Text");
    ShowChapter();
}

void HelpTest::StepChapter(int step) {
    const int count = Book().numberOfStoryChapter;
    if (count == 0) return;
    // Adding count keeps the sum from going negative. With 5 chapters, a step back from 0 gives (0
    // - 1 + 5) % 5 = 4, and a step on from 4 gives 10 % 5 = 0. The check above prevents a division
    // by zero.
    chapNum = (chapNum + step + count) % count;
    ShowChapter();
}

void HelpTest::ShowChapter() {
    chapBtn->SetText(fmt::format("Chapter {}", chapNum + 1));
    RefereshTestBtnName();
    ShowCursor();
}

void HelpTest::RefereshTestBtnName() {
    int index = 0;
    for (const Object& button : NumberedButtons(sceneButtons)) {
        const auto scene = SceneAt(chapNum, index++);
        button->SetActive(scene != nullptr);
        if (!scene) continue;
        button->Child(0)->GetComponent<engine::Label>()->SetText(scene->Id());
        // Called for its effect: it reads the scene and remembers its item count. The answer isn't
        // needed here.
        isShowStoryItem(*scene);
        engine::Event& click = button->GetComponent<engine::Button>()->OnClick();
        // Of the click's calls 1 to 3 only the third stays enabled; call 0 keeps its state.
        for (const int call : {1, 2, 3}) click.SetCallEnabled(call, call == 3);
    }
}

void HelpTest::RefereshTestStoryItemBtn(int sceneNumber) {
    const auto scene = SceneAt(chapNum, sceneNumber);
    // At least one item button stays visible, even for a missing scene or one without items.
    const int shown = std::max(scene ? isShowStoryItem(*scene) : 0, 1);
    int index = 0;
    for (const Object& button : NumberedButtons(itemButtons)) button->SetActive(index++ < shown);
}

int HelpTest::isShowStoryItem(StoryScene& scene) {
    Parser::ReadXMLScene(scene);
    // The items are counted after the read. try_emplace leaves an existing entry alone, so reading
    // the scene again doesn't change the count first stored for its id.
    return dicsShowStoryItem.try_emplace(scene.Id(), std::ssize(scene.listStoryItems)).first->second;
}

void HelpTest::SetNextSceneParam(Object button) {
    const int scene = engine::ParseInt(button->Name());
    GlobalVariables::MoveStoryTo(chapNum, scene);
    RefereshTestStoryItemBtn(scene);
    TryLoadingVoiceOver(chapNum);
}

void HelpTest::SetNextSceneIndex(int index) {
    GlobalVariables::MoveStoryTo(0, index);
}

void HelpTest::SetNextStoryItemIndex(Object button) {
    const int item = engine::ParseInt(button->Name());
    // The item is set in the loaded book and in the save, because ShowCursor reads only the save.
    Book().SetCurrentStoryItem(item);
    SaveManager::SetInt("currentStoryItem", item);
}

void HelpTest::TryLoadingVoiceOver(int chapter) {
    // The exchange records the chapter even when the function then returns, so picking scenes of
    // one chapter in a row checks it once. Chapters count from 0 here and from 1 in the packages,
    // hence the + 1.
    if (std::exchange(lastChecked, chapter) == chapter || HasPackedVoices(chapter + 1)) return;
    ContentBundleManager& packages = *ContentBundleManager::instance;
    packages.CheckChapter(chapter + 1);
    // The cache is used only if the check has left no scene to download; nothing is downloaded
    // from here.
    if (packages.scenesToDownload.numOfScenesToDownload == 0) packages.LoadChapterFromCache(chapter + 1);
}

void HelpTest::ShowCursor() const {
    const int chapter = SaveManager::GetInt("currentChapter"), index = SaveManager::GetInt("currentScene"),
              item = SaveManager::GetInt("currentStoryItem");
    const auto scene = SceneAt(chapter, index);
    cursorLabel->SetText(
        scene ? fmt::format("Play chapter {}, scene {}, item {}", chapter + 1, scene->Id(), item)
              : "Go to the story's end");
    // The saved scene is marked only while the panel shows its chapter. Otherwise the same index
    // would mark a scene of another chapter.
    MarkButton(sceneButtons, chapter == chapNum ? index : -1);
    MarkButton(itemButtons, item);
}

void HelpTest::PlayFromCursor() {
    // The saved position has to be restored before the move, which goes on from the story's
    // current state.
    GlobalVariables::RestoreProgress();
    ScenaControler::OfScreen()->GoToNextScene();
}

void HelpTest::ResetSaveManager() {
    Log::Info("ResetSaveManager");
    SaveManager::DeleteAll();
    SaveManager::Save();
}

void HelpTest::TestNextScene() {
    GlobalVariables::SetStoryBook();
    GlobalVariables::ResetStory();
    StoryWalk(nullptr, LogRoute).Walk();
}

void HelpTest::SaveScreenShoot() {
    const engine::CalendarTime now = engine::DateTime::Now().Local();
    // The parts aren't padded, so a name can look like "scr_2024_3_5_9_7_2.png". Two pictures
    // within one second get the same name.
    const engine::DurableFile file(fmt::format("DataSave/scr_{}_{}_{}_{}_{}_{}.png", now.year, now.month,
                                               now.day, now.hour, now.minute, now.second));
    // A failed write is told to the user and leaves before the log line, which therefore appears
    // only for a saved picture.
    if (!file.Write(engine::Renderer::Capture().EncodePng())) return StorageNotice::TellPictureNotSaved();
    Log::Info("--- TakeScreenShot : " + file.Path().string());
}

void HelpTest::GoToActorTest() {
    engine::Screens::Load(ActorControl::developmentScreen);
}

void HelpTest::TestNotification() {
    ZorvaneCMS::Instance()->TestChangePushSubscribe();
}

void HelpTest::UnlockAll() {
    Log::Info("!!!Unlock All!!!");
}

void HelpTest::DailyRewardAllFinished() {
    Log::Info("!!! DailyRewardsAll !!!");
}

}  // namespace quenby
