#include "story/GlobalVariables.h"

#include "tools/HelpTest.h"

namespace quenby::GlobalVariables {

void SetStoryBook() {
    LoadStoryBook();
    HelpTest::CheckTestOnBtn();
}

void SetMyName(std::string_view name) {
    if (StoreMyName(name)) HelpTest::CheckTestOnBtn();
}

}  // namespace quenby::GlobalVariables
