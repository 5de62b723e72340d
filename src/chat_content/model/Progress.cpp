/*
 * Stores how far a chat was read as JSON and judges whether a stored state can be resumed.
 * `FileOf` vets the scene name for each file operation, `Parse` checks the form of the content,
 * and `Fits` replays it against the chat itself. That a chat has ended is recorded apart from the
 * file, as a mark in `SaveManager`.
 */
#include "chat_content/model/Progress.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "chat_content/model/ChatConstants.h"
#include "chat_content/model/ChatCursor.h"
#include "engine/core/Fault.h"
#include "engine/core/PlayerFile.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryProgress.h"

namespace quenby {
namespace {

namespace Marks = ChatApp::GlobalVariables;
using Json = nlohmann::json;

engine::PlayerFile FileOf(const std::string& sceneName) {
    if (!sceneName.starts_with("scene_") || sceneName.find(Marks::stringEscape) != std::string::npos) {
        throw engine::Fault("\"" + sceneName + "\" is no name for a chat scene");
    }
    return engine::PlayerFile(sceneName + Marks::jsonExt);
}

// Negative numbers, fractions and other JSON types fail too, so what passes fits into an `int`.
bool IsCount(const Json& value) {
    // Compared as unsigned: a number past the signed range would wrap to a small count otherwise.
    return value.is_number_unsigned() &&
           value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
}

Progress::ProgressData Parse(const std::string& text) {
    // With exceptions off, broken JSON gives a discarded value, which is no object. A missing key
    // reads as null. Both therefore end in the same `Fault` below, while an empty list of answers
    // is accepted.
    Json file = Json::parse(text, nullptr, false);
    const Json answers = file.is_object() ? std::move(file["answers"]) : Json();
    const Json count = file.is_object() ? std::move(file["messagesCount"]) : Json();
    if (!answers.is_array() || !std::all_of(answers.begin(), answers.end(), IsCount) || !IsCount(count)) {
        throw engine::Fault("it is no chat progress");
    }
    return Progress::ProgressData{answers.get<std::vector<int>>(), count.get<int>()};
}

}  // namespace

// Replays the chat message by message, using up one answer at each question. If the second message
// is a question, a count of 3 with answers {0} fits when a message follows that choice. A count of
// 3 without answers does not, since nothing can follow an open question.
bool Progress::ProgressData::Fits(const ChatData& chat) const {
    ChatCursor cursor;
    auto answer = answers.begin();
    for (int shown = 1; shown <= messagesCount; ++shown) {
        const Chat* message = cursor.Advance(chat, cursor.nextMessage);
        if (!message) return false;
        if (!message->IsQuestion()) continue;
        // A question may still be waiting for its answer, but only as the last message shown.
        if (answer == answers.end()) return shown == messagesCount;
        if (*answer >= std::ssize(message->answer)) return false;
        cursor.Answer(cursor.nextMessage, *answer++);
    }
    // Answers left over belong to questions that were never reached.
    return answer == answers.end();
}

std::filesystem::path Progress::GeneratePath(const std::string& sceneName) {
    return FileOf(sceneName).Path();
}

// The file is found through the member `sceneName`, so that must be set before the call, while the
// mark is read under `scene`.
bool Progress::CheckIfFileExists(const std::string& scene) const {
    const engine::PlayerFile file = FileOf(sceneName);
    if (SaveManager::GetInt(scene + Marks::ended) == 0) return file.Exists();
    // Without the mark, the finished chat's file would be replayed after a crash.
    file.Remove();
    // The mark is cleared only after the file is gone. If the app stops in between, the next call
    // finds the mark and repeats the removal.
    SaveManager::SetInt(scene + Marks::ended, 0);
    SaveManager::Save();
    return false;
}

void Progress::LoadFromFile() {
    progressData = FileOf(sceneName).Load(Parse).value_or(ProgressData());
}

void Progress::SaveToFile() const {
    GlobalVariables::SaveCurrentProgress();
    // Gives for example {"answers":[0,2],"messagesCount":5}, the form that `Parse` expects.
    const Json content{{"answers", progressData.answers}, {"messagesCount", progressData.messagesCount}};
    FileOf(sceneName).Write(content.dump());
}

// Leaves the file alone; `DeleteSave` or the next `CheckIfFileExists` removes it.
void Progress::MarkEnded() const {
    SaveManager::SetInt(sceneName + Marks::ended, 1);
    SaveManager::Save();
}

void Progress::DeleteSave() const {
    FileOf(sceneName).Remove();
}

}  // namespace quenby
