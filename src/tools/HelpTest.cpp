/*
 * Sets the main menu's tester panel from the current tester mode, so a changed mode shows only
 * after the next call.
 */
#include "tools/HelpTest.h"

#include "tools/model/TesterMode.h"

namespace quenby {

ENGINE_COMPONENT(HelpTest);

void HelpTest::Describe(engine::Type<HelpTest>& type) {
    type.Operation("CheckTestOnBtn", &HelpTest::CheckTestOnBtn);
}

void HelpTest::CheckTestOnBtn() {
    if (const auto panel = engine::Find("Canvas/MainMenu/TestON")) panel->SetActive(IsTesterMode());
}

}  // namespace quenby
