/*
 * Joins paths to one stored root, which `SetAddress` ends with a slash; "Assets/" is simply
 * appended.
 */
#include "engine/net/ContentServer.h"

namespace engine::ContentServer {
namespace {

std::string root;

}  // namespace

void SetAddress(std::string address) {
    root = std::move(address);
    if (!root.ends_with('/')) root += '/';
}

std::string Url(std::string_view path) {
    return root + std::string(path);
}

}  // namespace engine::ContentServer
