#include "avatar/items/EditorScrollItem.h"
#include "engine/text/Label.h"

namespace quenby {

/// Keeps its label showing the price of an editor item.
class PriceTag final : public engine::Component {
public:
    static void Describe(engine::Type<PriceTag>& type) { type.Field("item", &PriceTag::item); }

    void Update() override {
        const int cost = item->cost;
        if (std::exchange(shown, cost) != cost) GetComponent<engine::Label>()->SetText(std::to_string(cost));
    }

private:
    engine::Ref<EditorScrollItem> item;
    int shown = -1;
};
ENGINE_COMPONENT(PriceTag);

}  // namespace quenby
