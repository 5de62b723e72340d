#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "menus/model/Links.h"

namespace quenby {

/// A screen's app shell: it loads the story for the main menu, keeps the time scale, saves on a pause, and
/// has the links, sounds and direct screen loads that buttons call.
class Aplikacija final : public engine::Component {
public:
    static void Describe(engine::Type<Aplikacija>& type);
    /// The shell of the loaded screens, if they have one.
    static engine::Ref<Aplikacija> Instance();

    static void SaveProgress();

    void Rate() const;
    void MoreGames() const;
    void VisitFAQ(int i) const;
    void PrivacyPolicy() const;
    static void WatchTrailer();
    static void LikeUsOnFacebook() { OpenSetting("facebookUrl"); }
    static void LikeUsOnYoutube() { OpenSetting("youtubeUrl"); }
    static void LikeUsOnTwitter() { OpenSetting("twitterUrl"); }
    static void LikeUsOnInstagram() { OpenSetting("instagramUrl"); }
    static void LikeUsOnVK() { OpenSetting("vkUrl"); }
    static void LikeUsOnSite() { OpenSetting("siteUrl"); }
    static void ReportProblem();
    void CrosspromotionDrama() const;
    void CrossPromoEndMenu() const;

    static void PlayVideo();
    static void AnalyticsEvent(std::string logEvent);
    static void AnalyticsEventFromEndMenu(std::string logEvent);
    static void SoundClick();
    static void SoundChoiceser();
    static void SoundNext();
    static void SetPivotPanel(engine::Ref<engine::Object> rect);

    /// These load at once: no cover, and no saving of the story's position.
    static void GoToStart() { engine::Screens::Load("MainMenu"); }
    static void GoToEditor() { engine::Screens::Load("EditorCharacter"); }
    static void GoToRating() { engine::Screens::Load("RatingScene"); }
    static void GoToTestingScene() { engine::Screens::Load("TestScene"); }
    static void GoToDevelopmentScene();
    /// Makes the editor's next confirm lead to the main menu, and not into the story.
    static void ReturnHomeAfterEditor();

    void SetUp() override;
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    std::string rateUrlGooglePlay = engine::Settings::GetString("rateUrl");
    std::string moreGamesUrlGooglePlay = engine::Settings::GetString("moreGamesUrl");
    std::string crossPromoLinkAndroid = engine::Settings::GetString("crossPromoUrl");
    std::string endMenuCrossPromoAndroid = engine::Settings::GetString("endMenuCrossPromoUrl");
    std::string privacyPolicyUrl = engine::Settings::GetString("privacyPolicyUrl");
    std::vector<std::string> FAQUrls = NumberedLinks("faqUrl");
    float timeScale = 1;

private:
    static void OpenSetting(std::string_view key);

    static inline engine::Ref<Aplikacija> instance;
};

}  // namespace quenby
