#pragma once

#include <string>
#include <string_view>

/// Where the app's static files are served from.
namespace engine::ContentServer {

void SetAddress(std::string address);
/// The address of a file or folder on it, such as "Assets/".
std::string Url(std::string_view path = {});

}  // namespace engine::ContentServer
