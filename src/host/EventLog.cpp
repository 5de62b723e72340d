#include "host/EventLog.h"

#include <fstream>

#include "engine/core/DateTime.h"
#include "engine/core/DurableFile.h"
#include "engine/core/Preferences.h"
#include "host/Json.h"

using namespace engine;

namespace host::EventLog {
namespace {

void DropOlderHalf(const DurableFile& file) {
    const std::string lines = file.Read().value_or("");
    const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), mostBytes / 2));
    file.Write(cut == std::string::npos ? "" : lines.substr(cut + 1));
}

}  // namespace

void Append(std::string_view source, std::string_view event, const HostMap& values) {
    if (Preferences::GetString("GDPR") == "False") return;
    const DurableFile file(fileName);
    std::error_code error;
    std::filesystem::create_directories(file.Path().parent_path(), error);
    std::ofstream(file.Path(), std::ios::app) << ToLine({{"time", DateTime::Now().ToIso()},
                                                         {"source", source},
                                                         {"event", event},
                                                         {"values", ToJson(values)}});
    if (std::filesystem::file_size(file.Path(), error) > mostBytes && !error) DropOlderHalf(file);
}

}  // namespace host::EventLog
