#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "platform/network/TimeAnswer.h"

namespace quenby {

/// Keeps a time that the device's own clock cannot change, by asking a web server for it, and covers the
/// screen with the no-internet panel when the server stops answering. It lives for the whole run.
class InternetManager final : public engine::Component {
public:
    static void Describe(engine::Type<InternetManager>& type);

    /// Play never waits for the network.
    bool HasInternet() const { return true; }
    /// Whether `serverTime` has been read from the server yet.
    bool ValidDate() const;
    void EnableNoInternetPanel(bool enable);
    /// Hides the panel until the connection has come back and is lost again.
    void PlayOffline();

    void SetUp() override;
    void OnScreenLoaded(const engine::ScreenInfo& screen) override { InitPanels(screen); }

    static inline engine::Ref<InternetManager> instance;
    /// Of the last good answer, as the game counts it (`TrustedTime`): it never steps back. It stands still
    /// between answers.
    engine::DateTime serverTime;

private:
    void InitPanels(const engine::ScreenInfo& screen);
    engine::Routine CheckingForInternet();
    /// Logs the first time taken, and each change of the answers from then on: a time lost, or taken again.
    void NoteChange(const TimeAnswer& answer);

    engine::Asset<engine::Template> noInternetPanel;
    engine::Ref<engine::Object> refNI, canvasInScene;
    bool startedChecking = false;
    bool playsOffline = false;
    std::optional<TimeAnswer::Kind> lastAnswer;
};

}  // namespace quenby
