/*
 * Appends each event as one JSON line and trims the file once it grows past its limit. Append
 * checks consent, writes the line, then measures the file, so the limit may be passed briefly
 * before DropOlderHalf rewrites it.
 */
#include "host/EventLog.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/DateTime.h"
#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "host/Json.h"

using namespace engine;

namespace host::EventLog {
namespace {

/// Adds the line at the file's end. A link planted in the file's place is not followed.
void AppendLine(const std::filesystem::path& path, const std::string& line) {
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Log::Warning("The event log " + path.string() + " cannot be opened to add to it");
    // A short write is logged and not retried.
    if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        Log::Warning("The event log " + path.string() + " was not written whole");
    close(fd);
}

void DropOlderHalf(const DurableFile& file) {
    const std::string lines = file.Read().value_or("");
    // Searches from the start of the newer half, so that the cut falls after a line's end. At
    // 262,150 bytes the search starts at 131,078 and what follows the next newline is kept.
    const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), mostBytes / 2));
    file.Write(cut == std::string::npos ? "" : lines.substr(cut + 1));
}

}  // namespace

void Append(std::string_view source, std::string_view event, const HostMap& values) {
    // An unset preference does not stop logging; "False" alone does.
    if (Preferences::GetString("GDPR") == "False") return;
    const DurableFile file(fileName);
    std::error_code error;
    std::filesystem::create_directories(file.Path().parent_path(), error);
    AppendLine(file.Path(), ToLine({{"time", DateTime::Now().ToIso()},
                                    {"source", source},
                                    {"event", event},
                                    {"values", ToJson(values)}}));
    // A failed file_size returns the largest possible number, so the error must be checked too.
    if (std::filesystem::file_size(file.Path(), error) > mostBytes && !error) DropOlderHalf(file);
}

}  // namespace host::EventLog
