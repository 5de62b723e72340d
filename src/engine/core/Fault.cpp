/*
 * Logs each reported fault, or prints it to stderr while the log is off, and keeps the first 100
 * until `Take` collects them.
 */
#include "engine/core/Fault.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine::Faults {
namespace {

constexpr std::size_t mostKept = 100;
std::vector<std::string> kept;

}  // namespace

void Report(std::string_view where, std::string_view what) {
    std::string text = fmt::format("{}: {}", where, what);
    Log::Write(Log::Kind::Exception, text);
    if (!Log::IsEnabled()) fmt::print(stderr, "{}\n", Log::Escaped(text));
    if (kept.size() < mostKept) kept.push_back(std::move(text));
}

std::vector<std::string> Take() {
    // Leaves the list empty, with room for 100 more.
    return std::exchange(kept, {});
}

}  // namespace engine::Faults
