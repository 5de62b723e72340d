/*
 * Gives the screens' buttons one object to call for links, sounds, analytics and screen changes,
 * and hooks into the app's life cycle. On the main menu it loads the story book and may show the
 * update pop-up. On any screen it holds the time scale at its own value and saves progress when
 * the app is paused. Most actions pass straight on to the engine, the CMS bridge or the sound
 * manager. Links come from three places: fields of this component, settings read on the click, and
 * the CMS.
 */
#include "menus/shell/Aplikacija.h"

#include "engine/device/Application.h"
#include "localisation_sound/SoundManager.h"
#include "menus/panels/PopUpManager.h"
#include "menus/shell/MenuScreens.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "story/GlobalVariables.h"
#include "story/model/SaveManager.h"

namespace quenby {

ENGINE_COMPONENT(Aplikacija);

using engine::Application::OpenUrl;

void Aplikacija::Describe(engine::Type<Aplikacija>& type) {
    type.Field("rateUrlGooglePlay", &Aplikacija::rateUrlGooglePlay)
        .Field("moreGamesUrlGooglePlay", &Aplikacija::moreGamesUrlGooglePlay)
        .Field("crossPromoLinkAndroid", &Aplikacija::crossPromoLinkAndroid)
        .Field("endMenuCrossPromoAndroid", &Aplikacija::endMenuCrossPromoAndroid)
        .Field("privacyPolicyUrl", &Aplikacija::privacyPolicyUrl)
        .Field("FAQUrls", &Aplikacija::FAQUrls)
        .Field("timeScale", &Aplikacija::timeScale)
        .Operation("SaveProgress", &Aplikacija::SaveProgress)
        .Operation("Rate", &Aplikacija::Rate)
        .Operation("MoreGames", &Aplikacija::MoreGames)
        .Operation("VisitFAQ", &Aplikacija::VisitFAQ)
        .Operation("PrivacyPolicy", &Aplikacija::PrivacyPolicy)
        .Operation("WatchTrailer", &Aplikacija::WatchTrailer)
        .Operation("LikeUsOnFacebook", &Aplikacija::LikeUsOnFacebook)
        .Operation("LikeUsOnYoutube", &Aplikacija::LikeUsOnYoutube)
        .Operation("LikeUsOnTwitter", &Aplikacija::LikeUsOnTwitter)
        .Operation("LikeUsOnInstagram", &Aplikacija::LikeUsOnInstagram)
        .Operation("LikeUsOnVK", &Aplikacija::LikeUsOnVK)
        .Operation("LikeUsOnSite", &Aplikacija::LikeUsOnSite)
        .Operation("ReportProblem", &Aplikacija::ReportProblem)
        .Operation("CrosspromotionDrama", &Aplikacija::CrosspromotionDrama)
        .Operation("CrossPromoEndMenu", &Aplikacija::CrossPromoEndMenu)
        .Operation("PlayVideo", &Aplikacija::PlayVideo)
        .Operation("AnalyticsEvent", &Aplikacija::AnalyticsEvent)
        .Operation("AnalyticsEventFromEndMenu", &Aplikacija::AnalyticsEventFromEndMenu)
        .Operation("SoundClick", &Aplikacija::SoundClick)
        .Operation("SoundChoiceser", &Aplikacija::SoundChoiceser)
        .Operation("SoundNext", &Aplikacija::SoundNext)
        .Operation("SetPivotPanel", &Aplikacija::SetPivotPanel)
        .Operation("GoToStart", &Aplikacija::GoToStart)
        .Operation("GoToEditor", &Aplikacija::GoToEditor)
        .Operation("GoToRating", &Aplikacija::GoToRating)
        .Operation("GoToTestingScene", &Aplikacija::GoToTestingScene)
        .Operation("GoToDevelopmentScene", &Aplikacija::GoToDevelopmentScene)
        .Operation("ReturnHomeAfterEditor", &Aplikacija::ReturnHomeAfterEditor);
}

// Searches only while the cached reference is empty. A search that finds nothing is not
// remembered, so the next call looks again.
engine::Ref<Aplikacija> Aplikacija::Instance() {
    if (!instance) instance = engine::FindComponent<Aplikacija>();
    return instance;
}

// Only the main menu sets the story book; the other screens work with the one already held in
// GlobalVariables.
void Aplikacija::SetUp() {
    if (IsMainMenu()) GlobalVariables::SetStoryBook();
}

void Aplikacija::Start() {
    if (!IsMainMenu() || !SaveManager::HasKey("ShowPopUpUpdate")) return;
    const auto popUp = PopUpManager::OfScreen();
    // Leaving here keeps the key, so the notice waits for a main menu that has a pop-up manager.
    // Once shown, the key is deleted and the deletion saved, so the notice does not come back at
    // the next start.
    if (!popUp) return;
    popUp->ShowUpdate();
    SaveManager::DeleteKey("ShowPopUpUpdate");
    SaveManager::Save();
}

// Compares on every update, so a scale set directly on the engine is soon overwritten. To slow or
// stop time while a shell is active, change the `timeScale` field.
void Aplikacija::Update() {
    if (engine::Time::Scale() != timeScale) engine::Time::SetScale(timeScale);
}

// Coming back from a pause needs nothing; only going into one saves.
void Aplikacija::OnPause(bool paused) {
    if (paused) SaveProgress();
}

void Aplikacija::OnQuit() {
    SaveManager::SetInt("PromotionShown", 0);
}

void Aplikacija::SaveProgress() {
    GlobalVariables::SaveCurrentProgress();
}

// Reads the setting at the moment of the click, unlike the link fields, which take theirs when the
// component is made.
void Aplikacija::OpenSetting(std::string_view key) {
    OpenUrl(engine::Settings::GetString(key));
}

void Aplikacija::Rate() const {
    OpenUrl(rateUrlGooglePlay);
}

void Aplikacija::MoreGames() const {
    OpenUrl(moreGamesUrlGooglePlay);
}

void Aplikacija::VisitFAQ(int i) const {
    // The index comes from the caller and may not fit the list. With three links, 0 to 2 open a
    // page, while -1 and 3 do nothing.
    if (i >= 0 && i < std::ssize(FAQUrls)) OpenUrl(FAQUrls[i]);
}

void Aplikacija::PrivacyPolicy() const {
    OpenUrl(privacyPolicyUrl);
}

// Needs a CMS instance to be present, and uses whatever trailer link it holds at the time of the
// click.
void Aplikacija::WatchTrailer() {
    OpenUrl(ZorvaneCMS::Instance()->trailerNewChapterLink);
}

void Aplikacija::ReportProblem() {
    // The subject is part of a mailto address, so a text with spaces or an ampersand would have to
    // be percent-encoded.
    OpenUrl("mailto:" + engine::Settings::GetString("supportAddress") + "?subject=Pelmora");
}

void Aplikacija::CrosspromotionDrama() const {
    // The event is logged first, because opening the link can send the app to the background.
    AnalyticsEvent("CrossPromoSnowPost");
    OpenUrl(crossPromoLinkAndroid);
}

void Aplikacija::CrossPromoEndMenu() const {
    OpenUrl(endMenuCrossPromoAndroid);
}

void Aplikacija::PlayVideo() {
    ZorvaneCMS::Instance()->StartCMSAction("Video");
}

void Aplikacija::AnalyticsEvent(std::string logEvent) {
    ZorvaneCMS::AnalyticsEvent(logEvent);
}

void Aplikacija::AnalyticsEventFromEndMenu(std::string logEvent) {
    // The chapter number is joined on without a separator: "Finished" in chapter 7 is logged as
    // "Finished7".
    AnalyticsEvent(logEvent + std::to_string(GlobalVariables::Book().GetCurrentNumOfChapter()));
}

void Aplikacija::SoundClick() {
    SoundManager::PlayClickInterface();
}

void Aplikacija::SoundChoiceser() {
    SoundManager::PlayClickChoiceser();
}

void Aplikacija::SoundNext() {
    SoundManager::PlayClickNext();
}

void Aplikacija::SetPivotPanel(engine::Ref<engine::Object> rect) {
    // This is a copy, so the new pivot takes effect only through SetPlacement. Starting from the
    // current placement keeps its other values.
    engine::Placement placement = rect->GetPlacement();
    placement.pivot = {0.5f, 0.4f};
    rect->SetPlacement(placement);
}

// Sets a flag and loads nothing; the caller still has to open the editor.
void Aplikacija::ReturnHomeAfterEditor() {
    GlobalVariables::shouldGoBackToHome = true;
}

// A developer brings this screen in a resource folder of their own.
void Aplikacija::GoToDevelopmentScene() {
    if (engine::Screens::Exists("Development")) engine::Screens::Load("Development");
}

}  // namespace quenby
