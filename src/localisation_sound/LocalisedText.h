#pragma once

#include "localisation_sound/LanguageBase.h"

namespace quenby {

/// Keeps its object's label showing the interface string or notice `key`, in the language's font.
class LocalisedText final : public engine::Component {
public:
    static void Describe(engine::Type<LocalisedText>& type);

    void SetKey(std::string value);
    void Refresh();
    void OnEnable() override { Refresh(); }

private:
    std::string key;
    std::optional<TextSturuktua> label;
};

}  // namespace quenby
