/*
 * Turns a chapter's remaining time into a label text, a slider position and, near the end, a
 * quicker refresh.
 */
#include "menus/timers/Countdown.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "menus/timers/NotificationLogic.h"

namespace quenby {

int ShowCountdown(const std::string& chapterName, engine::Label& text, engine::Slider& progress,
                  float& refreshrate) {
    const auto timers = NotificationLogic::OfBridge();
    const int seconds = timers->CheckChapterTime(chapterName);
    // The slider and `refreshrate` keep their former values here.
    if (seconds == NotificationLogic::unknownTime) {
        text.SetText("???");
        return seconds;
    }
    // At least 1, so that the division below never divides by zero.
    const auto duration = static_cast<float>(std::max(timers->GetChapterDurationInSeconds(chapterName), 1));
    text.SetText(NotificationLogic::GetFormatedTime(std::max(seconds, 0)));
    // With 6 of 24 hours left this is 1 - 21600 / 86400 = 0.75; a fresh timer still shows 0.05.
    progress.SetValue(std::max(1 - static_cast<float>(seconds) / duration, 0.05f));
    if (seconds < 3600) refreshrate = 1;
    return seconds;
}

}  // namespace quenby
