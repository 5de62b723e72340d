/*
 * Picks the content server, connects links and the loop to this host, and disconnects them when it
 * ends.
 */
#include "host/DesktopHost.h"

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/device/Application.h"
#include "engine/net/ContentServer.h"

using namespace engine;

namespace host {

DesktopHost::DesktopHost(HostOptions options) : link(std::move(options.link)), desktop(options.hasDesktop) {
    if (options.server.empty()) {
        options.server = server.emplace(ProgramFolder() / "server").Address();
        // Runs on the loop because the device's clock may be read on the main thread alone.
        loop->EachFrame([this] { server->KeepTime(); });
    }
    ContentServer::SetAddress(options.server);
    Application::SetLinkOpener([this](const std::string& url) { desktop.OpenLink(url); });
}

DesktopHost::~DesktopHost() {
    Application::SetLinkOpener({});
    // The loop's tasks point into members of this host, so they must go before those members do.
    if (loop) loop->Owner().DestroyNow();
}

void DesktopHost::ListenForLinks(std::function<void(const std::string&)> listener) {
    // Taking the link out delivers it once; a later listener gets nothing.
    if (!link.empty()) loop->Later(std::bind(std::move(listener), std::exchange(link, {})));
}

EmbeddedServer& DesktopHost::GetEmbeddedServer() {
    if (!server) throw Fault("the embedded server is not in use");
    return *server;
}

}  // namespace host
