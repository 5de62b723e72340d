/*
 * Remembers the selected answer itself and works out its index and response from it on request.
 */
#include "story/model/Choices.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "story/model/StoryState.h"

namespace quenby {

void Choices::SetAnswer(int index) {
    auto answer = EntryAt(listAnswers, index);
    if (!answer) throw engine::Fault(fmt::format("the choice has no answer {}", index));
    selectedAnswer = std::move(answer);
}

std::shared_ptr<Answer> Choices::GetAnswerSelected() {
    // The cursor is consulted only while nothing is selected; once adopted, the answer stays when
    // the cursor moves on.
    if (!selectedAnswer && GlobalVariables::storyBook) {
        selectedAnswer = EntryAt(listAnswers, GlobalVariables::storyBook->GetCurrentAnswerIndex());
    }
    return selectedAnswer;
}

// Unlike GetAnswerSelected, this adopts nothing, so it can give -1 although the cursor names an
// answer.
int Choices::GetAnswerIndex() const {
    const auto found = std::ranges::find(listAnswers, selectedAnswer);
    return found == listAnswers.end() ? -1 : static_cast<int>(found - listAnswers.begin());
}

std::shared_ptr<Response> Choices::GetResponse() const {
    const auto response = selectedAnswer ? EntryAt(listResponses, selectedAnswer->idResponse) : nullptr;
    // Callers get an object even without a selection. The empty one is new at each call, so
    // changes to it are not kept.
    return response ? response : std::make_shared<Response>();
}

}  // namespace quenby
