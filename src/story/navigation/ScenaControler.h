#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace quenby {

class MenuManager;
class ScrollManager;

/// A screen's navigation, on "Canvas". A move notes where to go and closes the transition cover, whose
/// animation then calls the matching `...AfterAnim` operation.
class ScenaControler final : public engine::Component {
public:
    /// The values of `GlobalVariables::isNextScene`.
    enum Destination { Home, NextScene, EndMenu, EditorCharacter, Blog, Rating };

    static void Describe(engine::Type<ScenaControler>& type);
    static engine::Ref<ScenaControler> OfScreen() { return engine::FindComponent<ScenaControler>("Canvas"); }

    void GoToNextScene();
    void GoToHome() { SaveAndLeave(Home); }
    void GoToEndMenu();
    void GoToEditorCharacter() { SaveAndLeave(EditorCharacter); }
    void GoToBlog() { SaveAndLeave(Blog); }
    void GoToRating() { SaveAndLeave(Rating); }
    /// For a screen that cannot go on: the main menu then shows the message in its popup.
    void GoToHomeWithNotice(std::string message);
    /// At once, without the cover.
    void GoToDownloadFirst() { engine::Screens::Load("DownloadScene"); }
    void LoadChat() { engine::Screens::Load("ChatApp"); }

    void GoToNextSceneAfterAnima();
    void GoToHomeAfterAnim() { engine::Screens::Load("MainMenu"); }
    void GoToEndMenuAfterAnim() { engine::Screens::Load("EndMenu"); }
    void GoToEditorCharacterAfterAnim() { engine::Screens::Load("EditorCharacter"); }
    void GoToBlogAfterAnim();
    void GoToRatingAfterAnim() { engine::Screens::Load("RatingScene"); }

    void OpenCover();
    /// From a move until the cover has closed.
    bool IsLeaving() const;

    void ShowInsertName();
    void SetScrollChapters();
    void RefreshChapterInterface();
    void ShowEditorButton(std::string_view onOrOff) { editorButton->SetActive(onOrOff == "On"); }
    void TestForce();

    void SetUp() override;
    void Start() override;

    engine::Ref<engine::Object> blackCover;

private:
    void Leave(Destination destination);
    void SaveAndLeave(Destination destination);
    void OfferLanguages();
    void StartMainMenu();
    void StartEndMenu();

    engine::Ref<MenuManager> _menuManager;
    engine::Ref<engine::Label> shopTextButton;
    engine::Ref<ScrollManager> scrollManager;
    engine::Ref<engine::Object> editorButton;
    /// For a screen whose cover nothing else opens.
    bool opensCover = false;
};

}  // namespace quenby
