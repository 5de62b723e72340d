/*
 * Recognises two menu screens by comparing the active screen's name exactly.
 */
#pragma once

#include "engine/scene/Screens.h"

namespace quenby {

inline bool IsMainMenu() {
    return engine::Screens::Active().name == "MainMenu";
}

inline bool IsEndMenu() {
    return engine::Screens::Active().name == "EndMenu";
}

}  // namespace quenby
