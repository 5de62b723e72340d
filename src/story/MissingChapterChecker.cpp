/*
 * Sets the finished mark of chapter 11 at start when any of three saved branches shows that it was
 * played. An existing mark is left alone, so running this again changes nothing.
 */
#include "story/MissingChapterChecker.h"

#include "engine/core/Log.h"
#include "story/model/StoryProgress.h"

namespace quenby {

ENGINE_COMPONENT(MissingChapterChecker);

void MissingChapterChecker::Start() {
    using GlobalVariables::GetBranch;
    const bool wasPlayed = GetBranch("scene_65a") || GetBranch("scene_65b") || GetBranch("scene_65c");
    if (!wasPlayed || GlobalVariables::IsFinished("11")) {
        return engine::Log::Info("Nema potrebe za postavljanjem zaostalog chaptera");
    }
    GlobalVariables::SetFinished("11");
    engine::Log::Info("Uspesno postavljanje zaostalog chaptera");
}

}  // namespace quenby
