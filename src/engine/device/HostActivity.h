#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Texts by key, in the order in which they were put.
using HostMap = std::vector<std::pair<std::string, std::string>>;
using HostValue = std::variant<std::string, bool, int, HostMap>;
using HostArguments = std::vector<HostValue>;

/// The native layer around the game. It answers later, through `Host::SendMessage`.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    /// A method that it lacks, and a call that it refuses, throw.
    virtual void Call(std::string_view method, const HostArguments& arguments) = 0;
};

}  // namespace engine
