/*
 * Holds two process-wide values: a quit flag that no function here clears, and the link opener,
 * which `OpenUrl` calls at once after logging the address.
 */
#include "engine/device/Application.h"

#include "engine/core/Log.h"

namespace engine::Application {
namespace {

bool isQuitting = false;
std::function<void(const std::string&)> linkOpener;

}  // namespace

void Quit() {
    isQuitting = true;
}

bool IsQuitting() {
    return isQuitting;
}

void OpenUrl(std::string_view url) {
    Log::Info("Opening " + std::string(url));
    if (linkOpener) linkOpener(std::string(url));
}

void SetLinkOpener(std::function<void(const std::string&)> opener) {
    linkOpener = std::move(opener);
}

}  // namespace engine::Application
