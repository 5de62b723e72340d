#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Bad content or a broken promise: an empty handle, a bad number, a malformed file.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the engine caught. A net under bad content, never control flow: tests fail on any that they did not
/// ask for.
namespace Faults {

/// Logs the fault and keeps it for `Take`.
void Report(std::string_view where, std::string_view what);
/// The faults reported since the last call.
std::vector<std::string> Take();

}  // namespace Faults
}  // namespace engine
