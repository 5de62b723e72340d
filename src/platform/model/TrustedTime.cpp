#include "platform/model/TrustedTime.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "story/model/SaveManager.h"

namespace quenby::TrustedTime {
namespace {

using engine::DateTime;

/// A step back smaller than this is the jitter of the answers' whole seconds, and goes unlogged.
constexpr std::int64_t noticedStep = 60;

/// The game's time and the answer and device time that it was taken from.
struct Reckoning {
    DateTime time, answer, device;
};

constexpr std::string_view timeKey = "TrustedTime", answerKey = "TrustedTime_Answer",
                           deviceKey = "TrustedTime_Device";

std::optional<DateTime> Read(std::string_view key) {
    return DateTime::ParseStored(SaveManager::GetString(key));
}

std::optional<Reckoning> Load() {
    const auto time = Read(timeKey), answer = Read(answerKey), device = Read(deviceKey);
    if (!time || !answer || !device) return std::nullopt;
    return Reckoning{*time, *answer, *device};
}

/// Written with the next save of the preferences, so a timer that is saved never lies ahead of it.
void Keep(const Reckoning& reckoning) {
    SaveManager::SetString(timeKey, reckoning.time.ToStored());
    SaveManager::SetString(answerKey, reckoning.answer.ToStored());
    SaveManager::SetString(deviceKey, reckoning.device.ToStored());
}

DateTime Follow(const Reckoning& last, DateTime answer, DateTime device) {
    const std::int64_t seen = std::max<std::int64_t>(device - last.device, 0);
    const std::int64_t passed = std::clamp<std::int64_t>(answer - last.answer, 0, seen);
    return std::max(answer, last.time.AddSeconds(passed));
}

void LogStep(const Reckoning& last, DateTime answer, DateTime time) {
    const bool wasBehind = last.time - last.answer >= noticedStep, isBehind = time - answer >= noticedStep;
    if (isBehind && !wasBehind)
        engine::Log::Warning(fmt::format("The trusted time stepped back to {}; the game's time stays at {}",
                                         answer.ToIso(), time.ToIso()));
    if (wasBehind && !isBehind)
        engine::Log::Info("The trusted time has caught up with the game's, at " + time.ToIso());
}

}  // namespace

DateTime Take(DateTime answer, DateTime device) {
    const std::optional<Reckoning> last = Load();
    const DateTime time = last ? Follow(*last, answer, device) : answer;
    if (last) LogStep(*last, answer, time);
    Keep({time, answer, device});
    return time;
}

}  // namespace quenby::TrustedTime
