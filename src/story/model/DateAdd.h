#pragma once

#include "engine/core/DateTime.h"

namespace quenby::GlobalVariables {

/// The date whose fields are the sums of the two dates' fields; a field that runs over carries into the next.
inline engine::DateTime DateAdd(const engine::CalendarTime& a, const engine::CalendarTime& b) {
    return engine::DateTime::FromLocal({a.year + b.year, a.month + b.month, a.day + b.day, a.hour + b.hour,
                                        a.minute + b.minute, a.second + b.second});
}

}  // namespace quenby::GlobalVariables
