/*
 * Registers the chapter's data and finds a clothes answer by the number in its name.
 */
#include "stage/builder/ChapterHolder.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Strings.h"

namespace quenby {

ENGINE_COMPONENT(ChapterHolder);

void ChapterHolder::Describe(engine::Type<ChapterHolder>& type) {
    type.Field("chapter", &ChapterHolder::chapter).Field("answers", &ChapterHolder::answers);
}

// "Answer_2" splits into "Answer" and "2" and gives infos[2]. A missing or unreadable number
// becomes -1 and is refused.
const ClothesAnswers::AnswerInfo& ChapterHolder::Entry(std::string_view answerName) const {
    const std::vector<std::string> pieces = engine::Split(answerName, '_');
    const int number = pieces.size() > 1 ? engine::TryParseInt(pieces[1]).value_or(-1) : -1;
    // The count is 0 without answers, so the null record is never read below.
    if (number < 0 || number >= ClothesAnswerCount())
        throw engine::Fault(fmt::format("the chapter has no clothes answer \"{}\"", answerName));
    return answers->infos[number];
}

}  // namespace quenby
