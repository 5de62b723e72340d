#pragma once

#include <string>

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace quenby {

/// Shows what is left of a chapter's unlock timer, and answers it in seconds. In the last hour `refreshrate`
/// becomes one second.
int ShowCountdown(const std::string& chapterName, engine::Label& text, engine::Slider& progress,
                  float& refreshrate);

}  // namespace quenby
