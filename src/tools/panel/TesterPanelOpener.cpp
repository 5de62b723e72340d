/*
 * Clones the listed templates under the owner's parent on Open and destroys those clones on Close.
 */
#include "tools/panel/TesterPanelOpener.h"

#include "engine/scene/Template.h"

namespace quenby {

ENGINE_COMPONENT(TesterPanelOpener);

void TesterPanelOpener::Describe(engine::Type<TesterPanelOpener>& type) {
    type.Field("parts", &TesterPanelOpener::parts)
        .Operation("Open", &TesterPanelOpener::Open)
        .Operation("Close", &TesterPanelOpener::Close);
}

void TesterPanelOpener::Open() {
    // A second Open with no Close in between adds no second panel.
    if (!built.empty()) return;
    for (const std::string& path : parts) {
        const auto part = engine::Template::Load(path);
        built.emplace_back(part->Clone(Owner().Parent()))->SetName(part->Name());
    }
}

void TesterPanelOpener::Close() {
    // The list is already empty when the first part is destroyed.
    for (const auto& part : std::exchange(built, {})) {
        if (part) part->Destroy();
    }
}

}  // namespace quenby
