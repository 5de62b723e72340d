#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The app as the device sees it.
namespace engine::Application {

/// Ends the app after this frame, as closing the window does.
void Quit();
bool IsQuitting();

/// Hands a link to whoever opens them; see `SetLinkOpener`. Without one, nothing is opened.
void OpenUrl(std::string_view url);
void SetLinkOpener(std::function<void(const std::string& url)> opener);

}  // namespace engine::Application
