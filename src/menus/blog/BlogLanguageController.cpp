#include "localisation_sound/LanguageBase.h"
#include "localisation_sound/LanguageManager.h"

namespace quenby {

/// Writes the blog's fixed labels as the screen starts.
class BlogLanguageController final : public LanguageBase {
public:
    static void Describe(engine::Type<BlogLanguageController>& type) {
        type.Field("topComments", &BlogLanguageController::topComments)
            .Field("post", &BlogLanguageController::post)
            .Field("post2", &BlogLanguageController::post2);
    }

    void SetList() override {
        const std::string& heading = LanguageManager::topComments;
        const std::string gap(4, ' '), rule(22, '_');
        // Right-to-left strings are in display order, so there the rule comes first.
        topComments->SetText(IsRightToLeft() ? rule + gap + heading : heading + gap + rule);
        post->SetText(LanguageManager::post);
        post2->SetText(LanguageManager::post);
    }
    void OnLanguageChange() override {}
    void Start() override { SetList(); }

private:
    engine::Ref<engine::Label> topComments, post, post2;
};

ENGINE_COMPONENT(BlogLanguageController);

}  // namespace quenby
