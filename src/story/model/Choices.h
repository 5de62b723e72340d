#pragma once

#include "story/model/StoryItem.h"

namespace quenby {

struct Answer {
    std::string textAnswer;
    /// The position of its response in the choice.
    int idResponse = 0;
    std::vector<ActionStory> actions;
};

/// A question with its answers and their responses.
class Choices : public StoryItem {
public:
    explicit Choices(StoryItemType type = StoryItemType::Choices) : StoryItem(type) {}

    /// An index outside the answers is a `Fault`.
    void SetAnswer(int index);
    void SetAnswer(std::shared_ptr<Answer> answer) { selectedAnswer = std::move(answer); }
    /// While none is selected, this adopts the answer that the story's cursor names, if there is one.
    std::shared_ptr<Answer> GetAnswerSelected();
    /// -1 while none is selected.
    int GetAnswerIndex() const;
    /// The response of the selected answer; one without lines when the answer leads nowhere.
    std::shared_ptr<Response> GetResponse() const;
    std::shared_ptr<Line> GetQuestion() const { return question; }

    std::shared_ptr<Line> question;
    std::vector<std::shared_ptr<Answer>> listAnswers;
    std::vector<std::shared_ptr<Response>> listResponses;

private:
    std::shared_ptr<Answer> selectedAnswer;
};

}  // namespace quenby
