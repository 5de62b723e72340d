#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/TemplateExpansion.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

using Roots = std::vector<std::unique_ptr<Object>>;

/// The text of all screens and templates.
std::string AllAuthoredText() {
    std::string text;
    for (const char* folder : {"Screens", "Stages", "Templates"}) {
        for (const std::string& path : Resources::List(folder, ".xml")) text += *Resources::LoadText(path);
    }
    return text;
}

class AuthoredFiles : public tests::SceneTest {
protected:
    /// Builds every file of the folder, and checks its animations against its objects. A template that others
    /// are made from need not be whole, and is checked in them.
    static void CheckEach(std::string_view folder, const std::function<Roots(const XmlElement&)>& build) {
        const std::vector<std::string> paths = Resources::List(folder, ".xml");
        EXPECT_FALSE(paths.empty());
        const std::string authored = AllAuthoredText();
        for (const std::string& path : paths) {
            if (Contains(authored, "from=\"" + path + "\"")) continue;
            // A missing picture or sound is only logged, so that the game goes on without it.
            const tests::LogCapture log;
            try {
                for (const auto& root : build(LoadExpanded(path))) {
                    for (const Ref<Animator>& animator : root->GetComponentsInChildren<Animator>())
                        animator->Check();
                }
            } catch (const std::exception& fault) {
                ADD_FAILURE() << path << ": " << fault.what();
            }
            for (const std::string& line : log.lines) ADD_FAILURE() << path << ": " << line;
        }
    }
};

TEST_F(AuthoredFiles, EveryScreenLoads) {
    const Roots loading = BuildScreen(LoadExpanded("Screens/Loading"));
    std::vector<Object*> hubs;
    for (const auto& root : loading) {
        if (root->Name() != "Canvas") hubs.push_back(root.get());
    }
    CheckEach("Screens", [&](const XmlElement& screen) { return BuildScreen(screen, hubs); });
}

TEST_F(AuthoredFiles, EveryStageLoads) {
    CheckEach("Stages", [](const XmlElement& stage) { return BuildScreen(stage); });
}

TEST_F(AuthoredFiles, EveryTemplateLoads) {
    CheckEach("Templates", [](const XmlElement& object) {
        Roots roots;
        roots.push_back(BuildAlone(object));
        return roots;
    });
}

TEST_F(AuthoredFiles, EverySoundDecodes) {
    const std::vector<std::string> paths = Resources::List("Audio", ".ogg");
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_GT(AudioClip::Load(path)->Length(), 0) << path;
}

}  // namespace
