/*
 * Logs analytics events locally and supplies a stored random id.
 */
#include "host/LocalAnalytics.h"

#include "host/EventLog.h"
#include "host/Json.h"
#include "host/Loop.h"

namespace host {

void LocalAnalytics::GetInstanceId(std::function<void(const std::optional<std::string>&)> done) {
    // The callback runs in a later loop update, not inside this call.
    loop.Later([done = std::move(done)] { done(InstallationId("analytics")); });
}

void LocalAnalytics::LogEvent(const std::string& name, const engine::HostMap& parameters) {
    EventLog::Append("analytics", name, parameters);
}

}  // namespace host
