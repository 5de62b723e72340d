/*
 * Runs a scene's moments and its video as routines, and keeps the flags that tell how far each has
 * come. Toggle turns the story's text into a start, an end or an animation trigger. The story's
 * request for an end and the real end can come in either order, so the request is kept in
 * momentEndCalled or videoEndCalled and the real end in stoppedAnimation or stoppedVideo. When the
 * request comes first, WaitForTheEnd holds the story back until the other follows.
 */
#include "stage/moments/MomentHolder.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "localisation_sound/SoundManager.h"

namespace quenby {
namespace {

constexpr char trailerVideo[] = "Packed/trailerVideo.mp4";
constexpr double maskSeconds = 0.55;
constexpr double shortestVideoSeconds = 3;

}  // namespace

ENGINE_COMPONENT(MomentHolder);

void MomentHolder::Describe(engine::Type<MomentHolder>& type) {
    type.Field("enableNextLine", &MomentHolder::enableNextLine)
        .Field("continueStory", &MomentHolder::continueStory)
        .Field("maskObject", &MomentHolder::maskObject)
        .Field("preMomentImage", &MomentHolder::preMomentImage)
        .Field("timeForPreMomentImage", &MomentHolder::timeForPreMomentImage)
        .Field("actorCamera", &MomentHolder::actorCamera)
        .Field("mainCamera", &MomentHolder::mainCamera)
        .Field("videoMoment", &MomentHolder::videoMoment)
        .Field("videoTexture", &MomentHolder::videoTexture)
        .Operation("Toggle", &MomentHolder::Toggle)
        .Operation("ResetBooleans", &MomentHolder::ResetBooleans)
        .Operation("TextWritting", &MomentHolder::TextWritting);
}

void MomentHolder::InitializeMoments() {
    instance = this;
    // A moment that is still on its way would mask the whole of the new scene.
    StopRoutine("StartMoment");
    mainCamera->SetEnabled(true);
    CloseMoment();
    if (hasRenderTexture && !moment.empty()) {
        renderTexure = engine::RenderTarget::OfScreenSize();
        preMomentImage->GetComponent<engine::Image>()->SetTexture(renderTexure->AsTexture());
    }
    if (hasVideo) {
        videoPlayer->SetSource(trailerVideo);
        videoPlayer->Prepare();
    }
}

void MomentHolder::Toggle(std::string_view text) {
    if (text == "Off") return EndMoment();
    if (text == "Video") return StartVideo();
    if (text == "VideoEnd") return EndVideo();
    // Any text without "Action" that was not matched above starts a moment. The routine runs on
    // after this call returns, so it gets its own copy of the text and not the view.
    if (!engine::Contains(text, "Action")) return StartRoutine("StartMoment", StartMoment(std::string(text)));
    if (const auto shown = CurrentMoment()) shown->GetComponent<engine::Animator>()->SetTrigger(text);
}

engine::Routine MomentHolder::StartMoment(std::string text) {
    // Text that is no number counts as 0, the first moment.
    counter = engine::TryParseInt(text).value_or(0);
    // A story resumed in the middle of an earlier moment has sent an "Off" that nothing answered.
    momentEndCalled = false;
    if (const auto coming = CurrentMoment()) engine::Renderer::Preload(*coming);
    if (IsDream()) co_await ShowFrozenFrame();
    maskObject->SetActive(true);
    co_await engine::Seconds(maskSeconds);

    const auto shown = CurrentMoment();
    if (shown) shown->SetActive(true);
    startedAnimation = true;
    // Without a moment no animation will report its end.
    if (!shown) stoppedAnimation = true;
    // An "Off" that came during the waits found startedAnimation still false and only left its
    // mark in momentEndCalled. It is carried out here: a missing moment closes at once, a running
    // one is waited for.
    if (momentEndCalled) EndMoment();
}

engine::Routine MomentHolder::ShowFrozenFrame() {
    SoundManager::Vibrate();
    // The camera draws a single picture into the texture, which preMomentImage then shows as a
    // still. The target is cleared before the first wait, or later frames would be drawn into the
    // texture too.
    actorCamera->SetTarget(renderTexure);
    actorCamera->Render();
    actorCamera->SetTarget(nullptr);
    co_await RestartMainCamera();
    preMomentImage->SetActive(true);
    co_await engine::Seconds(timeForPreMomentImage);
    preMomentImage->SetActive(false);
}

// There are three cases. Before the animation has started, the request is only noted. While it
// runs, the story has to wait. Once it has ended, the moment closes, and enableNextLine comes back
// unless a line is being typed.
void MomentHolder::EndMoment() {
    momentEndCalled = true;
    if (!startedAnimation) return;
    if (!stoppedAnimation) return WaitForTheEnd();
    if (!textWritting) enableNextLine->SetActive(true);
    CloseMoment();
}

void MomentHolder::AnimationEndedEvent() {
    stoppedAnimation = true;
    // Unless the story is waiting and no line is being typed, the end is only noted in
    // stoppedAnimation.
    if (!disableTouch || textWritting) return;
    enableNextLine->SetActive(true);
    continueStory->SetActive(true);
}

void MomentHolder::CloseMoment() {
    maskObject->SetActive(false);
    continueStory->SetActive(false);
    if (const auto shown = CurrentMoment()) shown->SetActive(false);
    ResetBooleans();
}

void MomentHolder::StartVideo() {
    videoPlayer->Play();
    startedVideo = true;
    videoMoment->SetActive(true);
    // The actor camera stays off during the video, and VideoEndedCheck turns it on again.
    actorCamera->SetEnabled(false);
    StartRoutine(VideoEndedCheck());
}

void MomentHolder::EndVideo() {
    // The video has finished already, or the story was resumed after its start.
    if (!startedVideo) return;
    videoEndCalled = true;
    // This is met on a repeated "VideoEnd", when an earlier one was already waiting as the video
    // finished. Without such a request VideoEndedCheck has cleared startedVideo, and the check
    // above returns.
    if (stoppedVideo) return ContinueAfterVideo();
    WaitForTheEnd();
}

engine::Routine MomentHolder::VideoEndedCheck() {
    // Waiting first keeps a player that is slow to begin from being taken for one that has
    // finished.
    co_await engine::Seconds(shortestVideoSeconds);
    while (videoPlayer && videoPlayer->IsPlaying()) co_await engine::NextFrame();
    actorCamera->SetEnabled(true);
    co_await RestartMainCamera();
    if (videoPlayer) videoPlayer->Stop();
    videoMoment->SetActive(false);

    stoppedVideo = true;
    // If the story has not asked for the end, the reset makes its later "VideoEnd" do nothing. If
    // it is waiting, the flags stay set for ContinueAfterVideo to clear.
    if (!videoEndCalled) {
        ResetBooleans();
    } else if (disableTouch) {
        if (!textWritting) enableNextLine->SetActive(true);
        continueStory->SetActive(true);
    }
}

void MomentHolder::ContinueAfterVideo() {
    continueStory->SetActive(false);
    ResetBooleans();
}

void MomentHolder::LateUpdate() {
    if (hasVideo && videoPlayer && videoPlayer->IsPlaying()) {
        videoTexture->SetTexture(videoPlayer->CurrentTexture());
    }
}

// Keeps the main camera off from the end of one frame to the end of the next. Callers await it, so
// they go on only once the camera is back on.
engine::Routine MomentHolder::RestartMainCamera() {
    co_await engine::EndOfFrame();
    mainCamera->SetEnabled(false);
    co_await engine::EndOfFrame();
    mainCamera->SetEnabled(true);
}

void MomentHolder::WaitForTheEnd() {
    enableNextLine->SetActive(false);
    disableTouch = true;
}

bool MomentHolder::IsAwaited() const {
    // One part that still runs without a request for its end is enough to let the story go on.
    // After "Off" for a moment, while a video plays whose "VideoEnd" has not come, IsAwaited is
    // false.
    const bool runsFreely = (startedAnimation && !momentEndCalled) || (startedVideo && !videoEndCalled);
    return HasStarted() && !HasStopped() && !runsFreely;
}

void MomentHolder::ResetBooleans() {
    startedAnimation = stoppedAnimation = momentEndCalled = false;
    startedVideo = stoppedVideo = videoEndCalled = false;
    disableTouch = false;
}

engine::Ref<engine::Object> MomentHolder::CurrentMoment() const {
    // cmp_less compares the signed counter with the unsigned size by value, so -1 would pass it;
    // the test against 0 keeps negative numbers out.
    return counter >= 0 && std::cmp_less(counter, moment.size()) ? moment[counter] : nullptr;
}

bool MomentHolder::IsDream() const {
    // A position that the list does not reach counts as no dream.
    return counter >= 0 && std::cmp_less(counter, momentIsDream.size()) && momentIsDream[counter];
}

}  // namespace quenby
