#pragma once

#include <string>

namespace quenby {

/// The title, question and two buttons of a popup.
struct DataPopUpText {
    std::string naslov, pitanje, buttonNo, buttonYes;
};

}  // namespace quenby
