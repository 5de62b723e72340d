#pragma once

#include <string>
#include <string_view>

/// The story's texts on their way to the screen.
namespace quenby::GlobalVariables {

/// The player's name as it is for "Me"; for another actor the name in the chosen language, shaped when that
/// is right to left, or the empty text.
std::string GetActorName(std::string_view actor);
/// Moves up to three leading "." or "!" to the end, as ".", before a right-to-left text is shaped.
void SetTackaForArabian(std::string& text);

}  // namespace quenby::GlobalVariables
