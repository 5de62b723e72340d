#pragma once

#include <string>
#include <vector>

#include "engine/core/Settings.h"

namespace quenby {

/// The settings `stem`1, `stem`2 and so on, up to the first that is missing.
inline std::vector<std::string> NumberedLinks(const std::string& stem) {
    std::vector<std::string> links;
    for (int n = 1; engine::Settings::Has(stem + std::to_string(n)); ++n)
        links.push_back(engine::Settings::GetString(stem + std::to_string(n)));
    return links;
}

}  // namespace quenby
