/*
 * Builds the price keys and clears them with their mark.
 */
#include "story/model/PricedAnswers.h"

#include "story/model/SaveManager.h"

namespace quenby::PricedAnswers {

std::string PriceKey(int answer) {
    return "Answer_" + std::to_string(answer);
}

void Clear() {
    SaveManager::DeleteKey(markKey);
    // Runs from "Answer_0" to "Answer_15", whichever of them were set.
    for (int answer = 0; answer < mostAnswers; ++answer) SaveManager::DeleteKey(PriceKey(answer));
}

}  // namespace quenby::PricedAnswers
