#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "story/model/StoryChapter.h"

namespace engine {
class Label;
}

namespace quenby {

/// The tester panel of the main menu, and the aids for authoring scene files and stage objects.
class HelpTest final : public engine::Component {
public:
    using Object = engine::Ref<engine::Object>;

    static void Describe(engine::Type<HelpTest>& type);

    /// Shows the panel's button in tester mode and hides it otherwise. Does nothing on a screen without one.
    static void CheckTestOnBtn();

    /// The index of the chapter that the panel works on; it is kept between visits.
    static inline int chapNum = -1;
    void SetChapNum() { StepChapter(1); }
    void ReverseChapNum() { StepChapter(-1); }

    /// These move the story's cursor. A button's name is the index.
    void SetNextSceneParam(Object button);
    static void SetNextSceneIndex(int index);
    static void SetNextStoryItemIndex(Object button);
    /// Names the saved position, and marks its buttons.
    void ShowCursor() const;
    /// Plays from the saved position, whether or not its chapter is open.
    static void PlayFromCursor();

    static void ResetSaveManager();
    /// Logs the scenes that the saved branches lead through, and leaves the saved position at the start.
    static void TestNextScene();
    /// Into "DataSave" in the data folder.
    static void SaveScreenShoot();
    static void GoToActorTest();
    static void TestNotification();
    static void UnlockAll();
    static void DailyRewardAllFinished();

    /// These put an action attribute, or a silent line with one, on the clipboard.
    static void ActionToClipBoard(std::string_view action, std::string_view param);
    static void ActionToClipBoard(std::string_view action, std::string_view param, std::string_view action2,
                                  std::string_view param2);
    static void ActionToClipBoardEmpty(std::string_view action, std::string_view param);
    static void ActionToClipBoardEmpty(std::string_view action, std::string_view param,
                                       std::string_view action2, std::string_view param2);

    /// These work on the descendants of `root`, depth first.
    static void AddScirptToGuiELements(Object root);
    /// The first whose mesh is posed at no number.
    static Object CheckInfinityError(Object root);
    /// The first whose elastic chain measures against nothing.
    static Object CheckSpringChain(Object root);
    static void DeleteSpringChain(Object root);
    static void ChangeStiffnessForce(Object root);
    /// `layer` serves when the root draws nothing itself.
    static void SetChildrenSortingLayerToThis(Object root, int layer);
    static void IncreaseChildrenLayerOrderNumberByThousand(Object root);
    static void DecreaseChildrenLayerOrderNumberByThousand(Object root);

    void Start() override;

private:
    void StepChapter(int step);
    void ShowChapter();
    void RefereshTestBtnName();
    void RefereshTestStoryItemBtn(int sceneNumber);
    /// Reads the scene, and answers the number of items that it had when the panel first saw it.
    int isShowStoryItem(StoryScene& scene);
    void TryLoadingVoiceOver(int chapter);

    engine::Ref<engine::Label> chapBtn, cursorLabel;
    TextMap<int> dicsShowStoryItem;
    int lastChecked = 0;
};

}  // namespace quenby
