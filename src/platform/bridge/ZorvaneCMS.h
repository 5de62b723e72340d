#pragma once

#include <map>
#include <string>

#include "engine/device/HostActivity.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {
class Button;
class PushClient;
struct PushMessage;
}  // namespace engine

namespace quenby {

class EditorScrollItem;

/// The game's one link to its host. It calls the host activity's methods, and the host answers with one-text
/// messages to the object "ZorvaneCMS", which lives for the whole run. Fields of a message are joined by "#".
class ZorvaneCMS final : public engine::Component {
public:
    using StartAdFinished = engine::Event;
    using StartAdReady = engine::Event;

    static void Describe(engine::Type<ZorvaneCMS>& type);
    /// Empty when no screen has brought a bridge.
    static engine::Ref<ZorvaneCMS> Instance();

    void SetUp() override;
    void Start() override;

    static void Logger(std::string_view text);
    static void DebugLog(std::string_view text);
    static void StartAdFinishedEvent();
    static void StartAdReadyEvent();

    // Calls to the host.

    /// A failure is only logged.
    static void CallHost(std::string_view method, const engine::HostArguments& arguments = {});
    void GetNativeAdID();
    /// Only the action "Reward", in any case, reaches the host.
    void StartCMSAction(const std::string& actionName);
    static void ShowAd(const std::string& actionName);
    void StartAd(const std::string& actionName);
    void EnableAds(const std::string& mode);
    void IsActionLoaded(const std::string& actionName);
    void ShowBanner(const std::string& actionName);
    void ShowBanner(int id);
    void HideBanner();
    void GetCurrentTimeFromServer();
    void SetOptionID(int id);
    void SetFieldID(int id);
    void GetValueFromServer(const std::string& optionName, const std::string& valueName);
    void GetValueFromServer();
    void GetValueFromServerWithValues(int option_ID, int field_ID);
    void IsVideoReady(int id);
    void IsInterstitialReady(int id);
    void ShowZorvaneCMSInterstial(int id);
    void ShowVideoAd(int /*id*/) {}
    static void LoadFbVideo(const std::string& scene);

    // Messages from the host.

    void onCMSReady(const std::string& message);
    void OnStartAdCallback(const std::string& message);
    void TurnOffUserInteraction();
    void TurnOnUserInteraction();
    void isActionLoadedResult(const std::string& message);
    void BannerAlert(const std::string& message);
    void VideoADAlert(const std::string& message);
    void InterstitialStatus(const std::string& message);
    void ValueFromServer(const std::string& message);
    void ReturnedValueFromServer(const std::string& message);
    void CurrentTime(const std::string& message);
    void NativeAdsResults(const std::string& placementId);
    void SaveToAllShared(const std::string& message);

    // Rewarded videos. With an item, `discount` means a price cut and not an unlock; without one, the quest's
    // reward and not a chapter's timer cut.

    /// Asks whether a video is ready; the menus then start it.
    void PlayVideoRewardFor(const engine::Ref<EditorScrollItem>& esi, bool discount);
    /// Starts the video at once.
    void PlayVideoRewardForItem(const engine::Ref<EditorScrollItem>& esi, bool discount);
    void RewardFinished(const std::string& amount);
    void TestReward();

    // Push messages, remote configuration and deep links.

    void StartPushClient();
    void InitializePushClient();
    void FetchDataAsync();
    void FetchComplete();
    /// Whether a newer version of the app has been announced.
    bool CheckForUpdate() const;
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const engine::PushMessage& message);
    void OnDynamicLink(const std::string& link);
    void ChangePushSubscribe();
    void TestChangePushSubscribe();
    void TestMessageRecive(const std::string& key, const std::string& value);

    // Analytics, consent and ad revenue.

    static void AnalyticsEvent(const std::string& logEvent);
    static void AttributionEvent(const std::string& type,
                                 const std::map<std::string, std::string>& eventValues);
    static engine::HostMap ConvertDictionaryToHostMap(const std::map<std::string, std::string>& dictionary);
    static void ToggledGDPR(bool value);
    static void ToggledCCPA(bool value);
    static void SetGDPR(const std::string& value);
    static void SetCCPA(const std::string& value);
    static void OnImpressionSuccess(const std::string& impressionDataJSON);

    std::string statusText, optionID, fieldID;
    /// The last ad action asked for, whether or not it reached the host.
    std::string lastAdAction;
    static inline bool cmsReady = false, bannerReady = false;
    std::string trailerNewChapterLink, newChapterDate;
    /// The unlock panel's video button, which the next readiness answer shows or hides.
    engine::Ref<engine::Button> buttonToDisable;
    /// The fetch of the remote configuration is over, whatever its outcome.
    bool fetchComplete = false;
    /// A listener lasts as long as the component that added it.
    static inline StartAdFinished OnStartAdFinished;
    static inline StartAdReady OnStartAdReady;
    static inline std::string nativePlacmentID = "null";
    bool pushEnabled = false;

private:
    void Report(std::string status);
    std::string ValueRequestStatus() const;
    void RememberReward(const engine::Ref<EditorScrollItem>& esi, bool discount);
    void StartRewardVideo();
    void OnRewardReadiness(bool isReady);
    void PayReward();
    engine::Routine ReleaseRewardGuard();
    void OnDependenciesChecked(const std::string& lacking);
    engine::Routine FollowLanguageTopic();
    void MoveToTopic(const std::string& suffix);
    void ApplyMessageValue(const std::string& key, const std::string& value);

    /// A target is remembered from its request; a video started for it is paid once, and then forgotten. A
    /// request through the menus waits for the host's readiness first.
    enum class RewardState { idle, awaitingReadiness, playing };

    static inline engine::Ref<ZorvaneCMS> instance;
    bool transferObjectsBetweenScenes = true;
    RewardState rewardState = RewardState::idle;
    /// The video was asked for an item, which may have gone since.
    bool isForItem = false;
    engine::Ref<EditorScrollItem> itemToUnlock;
    bool isForDiscount = false;
    engine::PushClient* pushApp = nullptr;
    bool enableDebugLog = false;
    bool dontReward = false;
    std::string topic = "Quenby_gp";
};

/// Sends the host the ad mode, and answers whether interstitial and start ads are on.
bool CheckToEnableAds();

}  // namespace quenby
