/*
 * Holds notifications by id and rewrites the state file whenever one is added or removed, so they
 * survive a restart.
 */
#include "host/Notifications.h"

#include "engine/core/Strings.h"
#include "host/Desktop.h"
#include "host/Json.h"

using namespace engine;

namespace host {

Notifications::Notifications(const Desktop& desktop) : desktop(desktop) {
    const Json saved = LoadState("Notifications");
    // The loop refers into saved, which therefore needs a name of its own.
    for (const auto& entry : saved.items()) {
        const std::optional<int> id = TryParseInt(entry.key());
        const std::optional<DateTime> due = DateTime::ParseStored(TextAt(entry.value(), "due"));
        // Entries with an unreadable id or time are passed over.
        if (id && due && *due > DateTime::Now()) waiting[*id] = {TextAt(entry.value(), "text"), *due};
    }
}

void Notifications::Send(std::string text, int delaySeconds, int id) {
    waiting[id] = {std::move(text), DateTime::Now().AddSeconds(delaySeconds)};
    Save();
}

void Notifications::Cancel(int id) {
    if (waiting.erase(id) > 0) Save();
}

// Shows at most one per call, lowest id first: if 3 and 8 are due, 8 waits for the next frame.
void Notifications::ShowDue() {
    const auto isDue = [now = DateTime::Now()](const auto& entry) { return entry.second.due <= now; };
    const auto next = std::ranges::find_if(waiting, isDue);
    if (next == waiting.end()) return;
    desktop.Notify(next->second.text);
    // Also saves, so it is not shown again after a restart.
    Cancel(next->first);
}

void Notifications::Save() const {
    Json saved = Json::object();
    for (const auto& [id, notification] : waiting) {
        saved[std::to_string(id)] = {{"text", notification.text}, {"due", notification.due.ToStored()}};
    }
    SaveState("Notifications", saved);
}

}  // namespace host
