#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/text/Label.h"

namespace quenby {

/// A label whose font and side follow the language, with the font and alignment that it had at first.
struct TextSturuktua {
    explicit TextSturuktua(engine::Ref<engine::Label> label)
        : textGUI(label), fontStart(label->GetFont()), alignStart(label->GetAlign()) {}

    /// Gives the language's font; and a label that begins its lines at the left begins them at the right in a
    /// right-to-left language.
    void SetFont() const;

    engine::Ref<engine::Label> textGUI;
    engine::Asset<engine::Font> fontStart;
    engine::Align alignStart;
};

/// The base of the localisers, each of which knows the labels of one menu.
class LanguageBase : public engine::Component {
public:
    /// Calls `SetFont`, then writes the texts.
    virtual void OnLanguageChange() = 0;
    /// Registers the labels whose font follows the language.
    virtual void SetList() = 0;

    void Inicijalizacija();
    void SetFont();

protected:
    /// All that a `SetList` needs to do. A label that is not set is passed over.
    void Register(std::initializer_list<engine::Ref<engine::Label>> labels);

    std::optional<std::vector<TextSturuktua>> listTextStructura;
};

}  // namespace quenby
