#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A request that `Http` is carrying out, and then its answer. Dropping it cancels it.
class HttpRequest {
public:
    bool IsDone() const { return isDone; }
    /// Done, with a whole answer of a 2xx status.
    bool Succeeded() const { return isDone && error.empty(); }
    /// Why it failed, in the network or by its status; otherwise empty.
    const std::string& Error() const { return error; }
    /// From 0 to 1.
    float Progress() const { return progress; }

    /// 0 when no answer came.
    int Status() const { return status; }
    /// Names match whatever their case.
    std::optional<std::string> Header(std::string_view name) const;
    const std::string& Body() const { return body; }

private:
    friend class HttpTransfer;

    bool isDone = false;
    float progress = 0;
    int status = 0;
    std::string error, body;
    std::map<std::string, std::string> headers;
};

}  // namespace engine
