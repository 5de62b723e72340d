#include "avatar/items/EditorScrollItem.h"
#include "engine/text/Label.h"

namespace quenby {

/// Keeps its label showing the price of the editor item that it is part of.
class PriceTag final : public engine::Component {
public:
    void Update() override {
        const int cost = Owner().GetComponentInParent<EditorScrollItem>()->cost;
        if (std::exchange(shown, cost) != cost) GetComponent<engine::Label>()->SetText(std::to_string(cost));
    }

private:
    int shown = -1;
};
ENGINE_COMPONENT(PriceTag);

}  // namespace quenby
