#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace engine {
class HttpRequest;
}

namespace quenby {

/// What one answer of the time source told: the time, or why it told none. An answer of any status counts.
struct TimeAnswer {
    enum class Kind { Time, NoAnswer, NoDate, UnreadableDate };

    static TimeAnswer Read(const engine::HttpRequest& answer);

    Kind kind;
    std::optional<engine::DateTime> time;
    /// Why there is no time, for the log.
    std::string failure;
};

}  // namespace quenby
