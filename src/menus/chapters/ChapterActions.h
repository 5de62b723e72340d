#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "story/model/StoryChapter.h"

/// What the chapter tiles and the chapter preview both do.
namespace quenby::ChapterActions {

/// 0 for a name that is no number.
int NumberOf(const StoryChapter& chapter);
/// In the story's language, as it is shown.
std::string TitleOf(const StoryChapter& chapter);
/// "Chapter 2", in the interface's language.
std::string CaptionOf(const StoryChapter& chapter);
TextMap<engine::Asset<engine::Sprite>> ByName(const std::vector<engine::Asset<engine::Sprite>>& sprites);

/// Leaves for the scene at the story's cursor.
void GoToStory();
void AskToFinishPrevious();
void OpenNextTrailer();
void OpenPromotion(const StoryChapter& chapter);

}  // namespace quenby::ChapterActions
