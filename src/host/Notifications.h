#pragma once

#include <map>
#include <string>

#include "engine/core/DateTime.h"

namespace host {

class Desktop;

/// Notifications that wait for their time, kept across runs. One that fell due between runs is dropped, since
/// the player is back by then.
class Notifications {
public:
    explicit Notifications(const Desktop& desktop);

    /// Replaces the one that has this id.
    void Send(std::string text, int delaySeconds, int id);
    void Cancel(int id);
    void ShowDue();

private:
    struct Waiting {
        std::string text;
        engine::DateTime due;
    };

    void Save() const;

    const Desktop& desktop;
    std::map<int, Waiting> waiting;
};

}  // namespace host
