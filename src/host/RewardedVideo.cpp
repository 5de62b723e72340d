/*
 * Plays a clip as the rewarded ad and reports its course to the bridge. Start checks the content
 * server, then either runs Play as a routine across frames or refuses. The flag isUnderWay spans
 * both steps, so each way out has to clear it.
 */
#include "host/RewardedVideo.h"

#include "engine/net/ContentServer.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/scene/Template.h"
#include "engine/video/VideoPlayer.h"
#include "host/Loop.h"

using namespace engine;

namespace host {
namespace {

constexpr const char* impression =
    R"({"adUnit": "rewarded_video", "placement": "Reward", "adNetwork": "house", "instanceName": "rewardVideo", )"
    R"("revenue": 0})";

// Calls come in pairs: a hold without its release would leave the game silent and without input.
void HoldGame(bool held) {
    AudioMixer::SilenceAll(held);
    TellBridge(held ? "TurnOffUserInteraction" : "TurnOnUserInteraction", "");
    TellBridge("VideoADAlert", held ? "Started" : "Ended");
}

}  // namespace

void RewardedVideo::CheckReady(std::function<void(bool)> done) {
    loop.WhenDone(Http::Head(ContentServer::Url("Config.json"), {.timeout = 2}),
                  [done = std::move(done)](const HttpRequest& answer) {
                      constexpr int firstServerError = 500;
                      // A 404 still counts as ready, since the server answered; 503 or no status
                      // does not.
                      done(answer.Status() > 0 && answer.Status() < firstServerError);
                  });
}

void RewardedVideo::Start() {
    // Set before the check, so a second start during the check or the clip is ignored.
    if (std::exchange(isUnderWay, true)) return;
    CheckReady([this](bool isReady) { isReady ? loop.StartRoutine(Play()) : Refuse(); });
}

Routine RewardedVideo::Play() {
    const Ref<Object> screen = Template::Load("Templates/Host/RewardedVideo")->Clone();
    screen->KeepAcrossScreens();
    const Ref<VideoPlayer> player = screen->GetComponent<VideoPlayer>();
    const Ref<Image> progress = screen->FindDescendant("Progress")->GetComponent<Image>();
    player->Play();
    screen->Find("Picture")->GetComponent<Image>()->SetTexture(player->CurrentTexture());

    HoldGame(true);
    while (player->IsPlaying()) {
        progress->SetFill(static_cast<float>(player->Frame()) / static_cast<float>(player->FrameCount()));
        co_await NextFrame();
    }
    screen->Destroy();
    HoldGame(false);

    // A failed clip has already released the game, but earns no reward.
    if (player->HasFailed()) co_return Refuse();
    // Cleared first because TellBridge delivers at once, and the game may ask for another clip in
    // response.
    isUnderWay = false;
    TellBridge("OnImpressionSuccess", impression);
    TellBridge("RewardFinished", "1");
}

void RewardedVideo::Refuse() {
    isUnderWay = false;
    TellBridge("isActionLoadedResult", "NotReady#Reward");
}

}  // namespace host
