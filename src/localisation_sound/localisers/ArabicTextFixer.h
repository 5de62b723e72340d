#pragma once

#include "engine/text/Label.h"

namespace quenby {

/// Shapes the Arabic text that its object's label was authored with, whatever the language.
class ArabicTextFixer final : public engine::Component {
public:
    void Start() override;
};

}  // namespace quenby
