#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// The app's log. Everything here may be called from any thread.
namespace engine::Log {

enum class Kind { Info, Warning, Error, Exception };

/// A line of text. Its control characters are escaped, so that text from outside cannot start a line that
/// reads as the app's own.
void Write(Kind kind, std::string_view text);
inline void Info(std::string_view text) {
    Write(Kind::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Kind::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Kind::Error, text);
}

/// The text with each control character and line separator written out: "\n", "\x1b", "\u2028".
std::string Escaped(std::string_view text);

/// While the log is off, nothing reaches the listeners. It starts on.
void SetEnabled(bool enabled);
bool IsEnabled();
/// From now on the log is on, whatever `SetEnabled` is told.
void KeepOn();

/// Keeps a listener subscribed. Once it is dropped, the listener is neither running nor called again.
using Subscription = std::shared_ptr<void>;
/// The listener runs on the thread that logs, one line at a time. What it logs itself is dropped.
[[nodiscard]] Subscription Listen(std::function<void(Kind, std::string_view)> listener);

/// While it lives, what its thread logs concerns this place ("FILE" or "FILE:LINE"), unless a place nearer
/// in is named. A check that collects the log as its report reads it with `CurrentPlace`.
class At {
public:
    explicit At(std::string place);
    At(const At&) = delete;
    ~At();

private:
    std::string previous;
};
/// The innermost place of the thread's `At`; empty when there is none.
const std::string& CurrentPlace();

}  // namespace engine::Log
