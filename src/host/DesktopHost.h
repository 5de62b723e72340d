#pragma once

#include <optional>

#include "engine/device/Host.h"
#include "host/Albums.h"
#include "host/Desktop.h"
#include "host/DesktopActivity.h"
#include "host/EmbeddedServer.h"
#include "host/LocalAnalytics.h"
#include "host/LocalAttribution.h"
#include "host/Loop.h"
#include "host/ServedConfig.h"
#include "host/ServedPush.h"

namespace host {

struct HostOptions {
    /// A content server; empty for the embedded one.
    std::string server;
    /// The deep link that opened the game, if one did.
    std::string link;
    /// See `Desktop`.
    bool hasDesktop = true;
};

/// The host on a desktop computer. The data folder must be open for as long as it lives.
class DesktopHost final : public engine::Host {
public:
    explicit DesktopHost(HostOptions options);
    ~DesktopHost() override;

    DesktopActivity& GetActivity() override { return activity; }
    engine::PushClient& GetPush() override { return push; }
    engine::RemoteConfig& GetRemoteConfig() override { return config; }
    engine::Analytics& GetAnalytics() override { return analytics; }
    engine::Attribution& GetAttribution() override { return attribution; }
    engine::Gallery& GetGallery() override { return albums; }
    void ListenForLinks(std::function<void(const std::string&)> listener) override;

    /// A `Fault` when a real server is in use.
    EmbeddedServer& GetEmbeddedServer();

private:
    std::string link;
    engine::Ref<Loop> loop = Loop::Create();
    std::optional<EmbeddedServer> server;
    Desktop desktop;
    Albums albums{desktop};
    ServedPush push{*loop};
    ServedConfig config{*loop};
    LocalAnalytics analytics{*loop};
    LocalAttribution attribution;
    DesktopActivity activity{*loop, desktop, albums, config, attribution};
};

}  // namespace host
