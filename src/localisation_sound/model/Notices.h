#pragma once

#include <string>
#include <string_view>

namespace quenby {

/// A message of XML/Language/Notices in the chosen language, or else in English, as it is shown. A "{}" in it
/// stands for `detail`. An unknown key is a `Fault`.
std::string Notice(std::string_view key, std::string_view detail = {});

}  // namespace quenby
