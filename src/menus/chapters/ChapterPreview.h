#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "menus/model/Links.h"
#include "story/model/StoryChapter.h"

namespace engine {
class Animator;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace quenby {

class ScrolItemChapter;
class VoiceOverPrompt;

/// The large panel of one chapter, on the main menu and the end menu. It decides whether and how the chapter
/// starts: at once, after a wait that videos shorten, by a fast pass, or anew from its beginning.
class ChapterPreview final : public engine::Component {
public:
    static void Describe(engine::Type<ChapterPreview>& type);

    static inline engine::Ref<ChapterPreview> instance;

    /// Without a chapter it shows the end of the story.
    void SetStoryChapter(std::shared_ptr<StoryChapter> chapter, engine::Ref<ScrolItemChapter> tile);
    /// Has the picture that `SetStoryChapter` would show for the chapter loaded now, set up or not.
    void Foresee(const StoryChapter* chapter) const;
    /// Shows the chapter again when it is the one shown.
    void CheckIfNeedUpdate(std::shared_ptr<StoryChapter> chapter, engine::Ref<ScrolItemChapter> tile);
    void UpdateCurrentChapter();
    /// Shows the trailer button when the chapter has a trailer, and answers whether it has.
    bool EnableTrailer(std::string_view chapterName);
    engine::Ref<ScrolItemChapter> GetScrollItemChapter() const { return scriptReference; }
    void SetDurationTime();

    void playChapter();
    void PlayTrailer() const;
    void SetResetStory(bool value) { resetStory = value; }
    void BuyChapter() { Purchase(resetStory ? resetStoryCost : chapterCost); }
    /// Pays for the reset or the fast pass, and answers whether it did. With too few coins the shop opens.
    bool Purchase(int price);
    /// Opens the chapter before its time.
    void RemoveLock();

    void SetUp() override;
    void OnEnable() override;

    std::shared_ptr<StoryChapter> data;
    engine::Ref<engine::Object> locker;
    /// The coin action resets the story from this chapter instead of unlocking it.
    bool resetStory = false;
    /// The voice-over prompt has been answered.
    bool continueChapterLoading = false;
    bool timeset = false;

private:
    int Number() const;
    bool IsVideoOffered() const;
    std::string TrailerOf(std::string_view chapterName) const;
    void ShowStatus(ChapterStatus status);
    void ShowEnd();
    engine::Routine RefreshUnlockTime();

    void StartUnlockedChapter();
    engine::Routine ContinuationChecker();
    void WatchVideo() const;
    void ResetFromChapter();
    void UseFastPass();

    /// Outlives the main menu, for the end menu's preview.
    static inline TextMap<engine::Asset<engine::Sprite>> dicSpriteChapterThumb;

    engine::Ref<engine::Object> playButton, trailerButton, rewardButton, coinsButton;
    engine::Ref<engine::Object> timerObject, newChapterDate, endObject;
    engine::Ref<engine::Image> bigChapterImage;
    engine::Ref<engine::Label> chapterName, chapterNumber, chooseChapter, contentText, freeInText, shopText,
        timer;
    engine::Ref<engine::Slider> slider;
    engine::Ref<VoiceOverPrompt> prompt;
    engine::Ref<engine::Animator> voiceOverPromptAnim;
    /// By chapter; "null" for one without a trailer.
    std::vector<std::string> trailerList = NumberedLinks("trailerUrl");
    std::vector<engine::Asset<engine::Sprite>> spriteChapterThumb;
    int chapterCost = 20, resetStoryCost = 10;
    float refreshrate = 60;

    engine::Ref<ScrolItemChapter> scriptReference;
};

}  // namespace quenby
