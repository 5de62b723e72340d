#include "engine/anim/Animator.h"

namespace quenby {

/// Folds the row of links to the maker's pages in and out.
class LikeUsOpener final : public engine::Component {
public:
    static void Describe(engine::Type<LikeUsOpener>& type) {
        type.Field("likeUsAnimator", &LikeUsOpener::likeUsAnimator)
            .Operation("OpenCloseLikeUs", &LikeUsOpener::OpenCloseLikeUs);
    }

    void OpenCloseLikeUs() { likeUsAnimator->SetBool("isOpen", !likeUsAnimator->GetBool("isOpen")); }

private:
    engine::Ref<engine::Animator> likeUsAnimator;
};
ENGINE_COMPONENT(LikeUsOpener);

}  // namespace quenby
