#pragma once

#include "story/model/Project.h"
#include "story/model/StoryBook.h"

/// The loaded story, and what the screens hand to each other while it plays.
namespace quenby::GlobalVariables {

/// Empty until the main menu first opens, and replaced each time that it does.
inline std::shared_ptr<StoryBook> storyBook;
/// The code of the screen that the transition cover leads to.
inline int isNextScene = 0;
/// The phase of the choice panel's animation; 0 when there is none.
inline int isChoserAnima = 0;
/// The prop animation that waits to run, or "none".
inline std::string strAnimActor;
/// The actor in close-up, or "null".
inline std::string actorToShow = "null";
/// The blog post that the story has just unlocked, or 0.
inline int newBlogId = 0;
/// The blog leads back to the story, and not home.
inline bool isBlogOpenedByStory = false;
/// The daily quest opened the editor, so its confirm leads home.
inline bool shouldGoBackToHome = false;
inline bool isFirstSceneLoaded = false;
inline bool isAppStarted = false;
inline int semafor = 0, semaforLimit = 1;

/// `storyBook`, for use at once; a `Fault` when no story is loaded.
StoryBook& Book();

/// Reads the story and the avatar catalogue into a new book, and restores the saved position and profile. Bad
/// content is reported, and the rest goes on. Screens call `SetStoryBook`.
void LoadStoryBook();
/// True only the first time that it is ever asked.
bool ShowStartLanguage();

}  // namespace quenby::GlobalVariables
