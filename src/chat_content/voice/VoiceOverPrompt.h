#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace quenby {

/// The popup that asks once whether voices may be downloaded, and saves the answer as "VoiceOverEnabled".
class VoiceOverPrompt final : public engine::Component {
public:
    static void Describe(engine::Type<VoiceOverPrompt>& type);

    void SetLastChapter(int i) { lastChapter = i; }
    void ShowPrompt();
    void ShowPromptFromSettings();
    void YesBtn() { Answer(true); }
    void NoBtn() { Answer(false); }

    void SetUp() override;
    void OnEnable() override;

    /// The number of the chapter that the screen's preview shows; 0 until it shows one.
    int lastChapter = 0;

private:
    engine::Routine CheckForPrompt();
    void Answer(bool wantsVoices);
    void Close();

    engine::Ref<engine::Label> promptText, promptInfo, yes, no;
    bool calledFromSettings = false;
};

}  // namespace quenby
