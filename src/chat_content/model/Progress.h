#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "chat_content/model/ChatData.h"

namespace quenby {

/// How far the player has read one chat scene, kept in a file of its own in the data folder. Whatever touches
/// the file is a `Fault` when `sceneName` is no scene's name.
class Progress {
public:
    struct ProgressData {
        /// Whether playing that chat can lead to exactly this.
        bool Fits(const ChatData& chat) const;

        /// The positions chosen, in order, over all levels.
        std::vector<int> answers;
        int messagesCount = 0;
    };

    static std::filesystem::path GeneratePath(const std::string& sceneName);
    /// False for a chat that was played to its end, which is then no longer marked as such.
    bool CheckIfFileExists(const std::string& scene) const;
    /// A file that cannot be read is set aside, and leaves the progress empty.
    void LoadFromFile();
    /// Saves the story's position too, so that the story resumes at this chat.
    void SaveToFile() const;
    void MarkEnded() const;
    void DeleteSave() const;

    void MessageAdded() { ++progressData.messagesCount; }
    void AnswerChosen(int answerIndex) { progressData.answers.push_back(answerIndex); }
    ProgressData& ProgressDataValue() { return progressData; }

    std::string sceneName;

private:
    ProgressData progressData;
};

}  // namespace quenby
