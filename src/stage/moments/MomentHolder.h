#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/video/VideoPlayer.h"

namespace quenby {

/// Shows the moments and the video of a scene over its stage while the story goes on. Its flags tell the text
/// box whether a press advances the story, closes the moment, or must wait for its end.
class MomentHolder final : public engine::Component {
public:
    static void Describe(engine::Type<MomentHolder>& type);

    static inline engine::Ref<MomentHolder> instance;

    /// For the scene builder, once it has filled the fields. Whatever the last scene left showing is closed.
    void InitializeMoments();
    /// A number starts that moment and "Off" ends it; "Video" and "VideoEnd" do the same for the video. A
    /// text containing "Action" is a trigger for the moment that is shown.
    void Toggle(std::string_view text);
    void AnimationEndedEvent();
    void CloseMoment();
    void ContinueAfterVideo();
    void ResetBooleans();
    void TextWritting(bool flag) { textWritting = flag; }

    bool HasStarted() const { return startedAnimation || startedVideo; }
    bool HasStopped() const { return stoppedAnimation || stoppedVideo; }
    /// The story has asked for the end of all that runs, and cannot go on before it comes.
    bool IsAwaited() const;

    void LateUpdate() override;

    /// Filled by the scene builder.
    std::vector<engine::Ref<engine::Object>> moment;
    std::vector<bool> momentIsDream;
    bool hasRenderTexture = false, hasVideo = false;
    engine::Ref<engine::VideoPlayer> videoPlayer;

    bool startedAnimation = false, stoppedAnimation = false, momentEndCalled = false;
    bool startedVideo = false, stoppedVideo = false, videoEndCalled = false;
    /// The story has asked for the end of something that is still running.
    bool disableTouch = false;
    /// A line is being typed.
    bool textWritting = false;

private:
    engine::Routine StartMoment(std::string text);
    engine::Routine ShowFrozenFrame();
    void EndMoment();
    void StartVideo();
    void EndVideo();
    engine::Routine VideoEndedCheck();
    engine::Routine RestartMainCamera();
    void WaitForTheEnd();
    /// Empty when `counter` is no position of the list.
    engine::Ref<engine::Object> CurrentMoment() const;
    bool IsDream() const;

    int counter = 0;
    engine::Asset<engine::RenderTarget> renderTexure;

    engine::Ref<engine::Object> enableNextLine, continueStory, maskObject, preMomentImage, videoMoment;
    float timeForPreMomentImage = 1;
    engine::Ref<engine::Camera> actorCamera, mainCamera;
    engine::Ref<engine::Image> videoTexture;
};

}  // namespace quenby
