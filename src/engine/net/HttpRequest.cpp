/*
 * Finds a header by comparing lengths, then letters without case; the first match in map order
 * wins.
 */
#include "engine/net/HttpRequest.h"

#include <strings.h>

namespace engine {

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    }
    return {};
}

}  // namespace engine
