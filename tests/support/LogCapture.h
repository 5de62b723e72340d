#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace tests {

/// Keeps what is logged while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    engine::Log::Subscription subscription =
        engine::Log::Listen([this](engine::Log::Kind, std::string_view text) { lines.emplace_back(text); });
};

}  // namespace tests
