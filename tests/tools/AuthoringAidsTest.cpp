/*
 * Tests the helpers that authors use on a scene: clipboard text for actions, bulk changes to
 * layers and elastic bones, a search for broken poses, and guarded buttons. Apart from the
 * clipboard test, each loads a small screen, calls a helper on its root object and looks at the
 * components or flags that result.
 */
#include <cmath>

#include "engine/render/ElasticBone.h"
#include "engine/render/Image.h"
#include "engine/ui/EventSystem.h"
#include "story/model/GeneralGlobalVariables.h"
#include "support/SceneTest.h"
#include "tools/panel/ClipboardHelper.h"
#include "tools/panel/HelpTest.h"

namespace {

using engine::Find;
using engine::FindComponent;
using quenby::HelpTest;
using AuthoringAids = tests::SceneTest;

TEST_F(AuthoringAids, PutActionsOnTheClipboard) {
    HelpTest::ActionToClipBoard("SoundOn", "Rain");
    EXPECT_EQ(quenby::ClipboardHelper::clipBoard(), R"( action="SoundOn_Rain")");
    HelpTest::ActionToClipBoardEmpty("SoundOn", "Rain", "NextScene", "3");
    EXPECT_EQ(quenby::ClipboardHelper::clipBoard(),
              R"(<line actor="Empty" emotion="Neutral" action="SoundOn_Rain#NextScene_3"></line>)");
}

TEST_F(AuthoringAids, ChangeTheDescendantsAndLeaveTheRoot) {
    LoadScreen(R"(<object name="Root"><Image layer="3" order="1"/><ElasticBoneChain/>
      <object name="Tied"><ElasticBoneChain actorPosition="."/>
        <object name="Bone"><Image order="2"/><ElasticBone stiffnessForce="40"/></object></object>
      <object name="Loose"><ElasticBoneChain/></object></object>)");
    const auto root = Find("Root");
    HelpTest::SetChildrenSortingLayerToThis(root, 9);
    HelpTest::IncreaseChildrenLayerOrderNumberByThousand(root);
    HelpTest::ChangeStiffnessForce(root);
    // Root keeps the order from its markup, while Bone goes from 2 to 1002.
    EXPECT_EQ(FindComponent<engine::Image>("Root")->Order(), 1);
    EXPECT_EQ(FindComponent<engine::Image>("Bone")->Order(), 1002);
    // Bone has no layer in the markup and is expected to take Root's 3, not the 9 passed in.
    EXPECT_EQ(FindComponent<engine::Image>("Bone")->SortingLayer(), 3);
    EXPECT_EQ(FindComponent<engine::ElasticBone>("Bone")->StiffnessForce(), -40);
    // Tied has an actorPosition and is passed over. Root's own chain has none either, yet Loose is
    // the answer, so the search is among descendants.
    EXPECT_EQ(HelpTest::CheckSpringChain(root), Find("Loose"));

    HelpTest::DeleteSpringChain(root);
    EXPECT_FALSE(HelpTest::CheckSpringChain(root));
    EXPECT_FALSE(FindComponent<engine::ElasticBone>());
}

TEST_F(AuthoringAids, FindAMeshPosedAtNoNumber) {
    LoadScreen(R"(<object from="Templates/Figures/Mirsel"/>)");
    EXPECT_FALSE(HelpTest::CheckInfinityError(Find("Mirsel")));
    // One bone turned by NaN is enough for the whole figure to be reported.
    Find("BONE_Head")->SetRotation(NAN);
    EXPECT_TRUE(HelpTest::CheckInfinityError(Find("Mirsel")));
}

TEST_F(AuthoringAids, AGuardedControlHoldsTheFlagWhileItIsPressed) {
    LoadScreen(
        R"(<object name="Root"><Canvas/><object name="Key" size="200 200"><Button/></object></object>)");
    HelpTest::AddScirptToGuiELements(Find("Root"));
    engine::EventSystem::Press({0, 0});
    // The flag is read after a frame has run, both for the press and for the release.
    RunFrames(1);
    EXPECT_TRUE(quenby::GeneralGlobalVariables::disableGUI);
    engine::EventSystem::Release({0, 0});
    RunFrames(1);
    EXPECT_FALSE(quenby::GeneralGlobalVariables::disableGUI);
}

}  // namespace
