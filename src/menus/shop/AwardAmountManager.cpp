#include "menus/shop/ShopManager.h"

namespace quenby {

/// Holds the labels of a page of coin awards. It does nothing with them.
class AwardAmountManager final : public engine::Component {
public:
    static void Describe(engine::Type<AwardAmountManager>& type) {
        type.Field("awards", &AwardAmountManager::awards)
            .Field("discountedAwards", &AwardAmountManager::discountedAwards)
            .Field("discounts", &AwardAmountManager::discounts)
            .Field("slashes", &AwardAmountManager::slashes)
            .Field("manager", &AwardAmountManager::manager);
    }

private:
    std::vector<engine::Ref<engine::Label>> awards, discountedAwards, discounts;
    std::vector<engine::Ref<engine::Object>> slashes;
    engine::Ref<ShopManager> manager;
};

ENGINE_COMPONENT(AwardAmountManager);

}  // namespace quenby
