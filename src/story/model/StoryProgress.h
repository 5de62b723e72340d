#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Xml.h"
#include "story/model/GlobalEnum.h"

/// How far the player has come, as it is saved: the position, the chapters' states and the branches taken.
namespace quenby::GlobalVariables {

/// Puts the cursor at the start of a scene and saves it there. The prices of an unanswered choice are
/// dropped.
void MoveStoryTo(int chapter, int scene);
void ResetStory();
/// Does nothing while no story is loaded.
void SaveCurrentProgress();
/// Puts the cursor where it was saved.
void RestoreProgress();
/// Chooses the chapter to play: the current one resumes, any other begins anew.
void SetChapterStory(int index);

void SetChapterStatus(int index, ChapterStatus status);
/// The saved status as its number, or -1.
int GetChapterStatus(int index);
void SetFinished(std::string_view chapterName);
bool IsFinished(std::string_view chapterName);
/// How many chapters are finished in a row from the first.
int GetLastFinishedChapter();
/// The last chapter of the open run that begins with the first.
int GetLastUnlockSceneIndex();

/// Saves the branch that the current scene ends in: a scene's id or a rule value. The place where it is
/// written is remembered for this run.
void SetNextScene(std::string_view target, engine::Place place = {});
/// What `SetNextScene` saved for that scene.
std::optional<std::string> GetBranch(std::string_view nameScene);
/// Where the scene's branch of that value was written in this run, if it is known.
std::optional<engine::Place> PlaceOfBranch(std::string_view nameScene, std::string_view value);
/// Forgets the branch of that scene, for a walk that tries each.
void DeleteBranch(std::string_view nameScene);
/// Forgets that the chapter was finished, for the same.
void DeleteFinished(std::string_view chapterName);

}  // namespace quenby::GlobalVariables
