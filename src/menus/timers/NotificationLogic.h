#pragma once

#include <limits>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace quenby {

/// The chapters' unlock timers, which run on the trusted server time, and the notifications that announce
/// their ends. A chapter is named by its number. Asking about a chapter that has no timer starts one.
class NotificationLogic final : public engine::Component {
public:
    /// The time left while there is no trusted time.
    static constexpr int unknownTime = std::numeric_limits<int>::max();
    static constexpr int defaultDuration = 24 * 3600, cutPerVideo = 4 * 3600;

    /// The one on the bridge's object.
    static engine::Ref<NotificationLogic> OfBridge();

    /// Seconds left; zero or less once the time is up.
    int CheckChapterTime(const std::string& chapterName);
    /// The timer's start.
    engine::DateTime GetChapterTime(const std::string& chapterName);
    int GetChapterDurationInSeconds(const std::string& chapterName) const;
    void SetChapterDuration(const std::string& chapterName, int sec);
    /// Starts the timer now, unless it runs; with `update`, moves its start to `newTime`.
    void SetChapterTime(const std::string& chapterName, bool update, const std::string& newTime);
    void ReduceTimeToUnlock(const std::string& chapterName);
    static int getSecond(std::string_view /*text*/) { return defaultDuration; }

    static std::string GetFormatedTime(int second);
    static std::string CheckBitNumber(int value);

    /// `text` names the notification: "chapter" and its number.
    void SendNotification(const std::string& text, int secDuration);
    void CloseNotification(const std::string& text);

private:
    /// The timer's start, started or mended if need be; a mended one has the cuts of that many videos.
    engine::DateTime StartWithCuts(const std::string& chapterName, int videos);
    /// Puts a start that the trusted time has not reached back to now, and gives the videos their cuts again.
    engine::DateTime StartNowWithCuts(const std::string& chapterName, int videos);
    int SecondsLeft(const std::string& chapterName, engine::DateTime start) const;
};

}  // namespace quenby
