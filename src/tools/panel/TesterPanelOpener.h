#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace quenby {

/// Builds the tester panel beside its own object when it is asked for, so that no other player loads it.
class TesterPanelOpener final : public engine::Component {
public:
    static void Describe(engine::Type<TesterPanelOpener>& type);

    void Open();
    void Close();

    void OnDisable() override { Close(); }

private:
    /// The paths of the templates, from back to front.
    std::vector<std::string> parts;
    std::vector<engine::Ref<engine::Object>> built;
};

}  // namespace quenby
