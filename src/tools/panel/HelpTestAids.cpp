/*
 * Helps with authoring in two ways: it puts ready-made action markup on the clipboard, and it
 * searches or changes whole object trees. The tree functions share Descendants, which lists
 * everything below the root but not the root itself, so the root keeps its own components and
 * order. The searches return the first match or an empty reference.
 */
#include <cmath>

#include <fmt/format.h>

#include "engine/render/ElasticBone.h"
#include "engine/render/ElasticBoneChain.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tools/panel/ClipboardHelper.h"
#include "tools/panel/HelpTest.h"
#include "tools/panel/ScrollBarDisableRotOfModel.h"

namespace quenby {
namespace {

using engine::Ref;
using Object = HelpTest::Object;

// Each object comes before its own children, and siblings keep their order. The list is complete
// before a caller changes anything, so adding or destroying components can't disturb the walk.
std::vector<Object> Descendants(const Object& root) {
    std::vector<Object> found;
    for (const Object& child : root->Children()) {
        found.push_back(child);
        std::ranges::move(Descendants(child), std::back_inserter(found));
    }
    return found;
}

template <class T, class Condition>
Object FirstDescendantWith(const Object& root, Condition holds) {
    for (const Object& object : Descendants(root)) {
        // Objects without the component are skipped, so the condition is only ever given one that
        // exists.
        if (const Ref<T> component = object->GetComponent<T>(); component && holds(*component)) return object;
    }
    return {};
}

Ref<engine::Graphic> SpriteOrMesh(const Object& object) {
    // An Image wins if the object has both. An object with neither gives an empty reference, which
    // the callers test for.
    if (const auto sprite = object->GetComponent<engine::Image>()) return sprite;
    return object->GetComponent<engine::SpriteMesh>();
}

void ShiftOrders(const Object& root, int shift) {
    for (const Object& object : Descendants(root)) {
        // Every order moves by the same amount, so the descendants keep their order among
        // themselves, and the opposite shift restores the old values.
        if (const auto graphic = SpriteOrMesh(object)) graphic->SetOrder(graphic->Order() + shift);
    }
}

std::string Joined(std::string_view param, std::string_view action2, std::string_view param2) {
    // The first action's name is added by the caller. With "a" and "1", then "b" and "2", this
    // gives "1#b_2" and the attribute reads "a_1#b_2".
    return fmt::format("{}#{}_{}", param, action2, param2);
}

}  // namespace

void HelpTest::ActionToClipBoard(std::string_view action, std::string_view param) {
    // The leading space lets the text be pasted directly behind a tag name or another attribute.
    ClipboardHelper::clipBoard(fmt::format(R"( action="{}_{}")", action, param));
}

void HelpTest::ActionToClipBoard(std::string_view action, std::string_view param, std::string_view action2,
                                 std::string_view param2) {
    ActionToClipBoard(action, Joined(param, action2, param2));
}

void HelpTest::ActionToClipBoardEmpty(std::string_view action, std::string_view param) {
    ClipboardHelper::clipBoard(
        fmt::format(R"(<line actor="Empty" emotion="Neutral" action="{}_{}"></line>)", action, param));
}

void HelpTest::ActionToClipBoardEmpty(std::string_view action, std::string_view param,
                                      std::string_view action2, std::string_view param2) {
    ActionToClipBoardEmpty(action, Joined(param, action2, param2));
}

void HelpTest::AddScirptToGuiELements(Object root) {
    for (const Object& object : Descendants(root)) {
        // One condition covers all three controls, so an object that has several of them gets a
        // single component per call.
        if (object->GetComponent<engine::Button>() || object->GetComponent<engine::Slider>() ||
            object->GetComponent<engine::ScrollView>()) {
            object->AddComponent<ScrollBarDisableRotOfModel>();
        }
    }
}

Object HelpTest::CheckInfinityError(Object root) {
    // A NaN in the centre's x is the sign looked for; y and z aren't tested.
    return FirstDescendantWith<engine::SpriteMesh>(
        root, [](engine::SpriteMesh& mesh) { return std::isnan(mesh.WorldBounds().Center().x); });
}

Object HelpTest::CheckSpringChain(Object root) {
    return FirstDescendantWith<engine::ElasticBoneChain>(
        root, [](const engine::ElasticBoneChain& chain) { return !chain.actorPosition; });
}

void HelpTest::DeleteSpringChain(Object root) {
    for (const Object& object : Descendants(root)) {
        // Bone and chain are tested separately, since an object may have either or both.
        if (const auto bone = object->GetComponent<engine::ElasticBone>()) bone->DestroyNow();
        if (const auto chain = object->GetComponent<engine::ElasticBoneChain>()) chain->DestroyNow();
    }
}

void HelpTest::ChangeStiffnessForce(Object root) {
    for (const Object& object : Descendants(root)) {
        // Only the sign changes, so a second call brings back the old forces.
        if (const auto bone = object->GetComponent<engine::ElasticBone>())
            bone->SetStiffnessForce(-bone->StiffnessForce());
    }
}

void HelpTest::SetChildrenSortingLayerToThis(Object root, int layer) {
    // A root with a graphic of its own overrides the layer passed in, which then has no effect.
    if (const auto own = SpriteOrMesh(root)) layer = own->SortingLayer();
    for (const Object& object : Descendants(root)) {
        if (const auto graphic = SpriteOrMesh(object)) graphic->SetSortingLayer(layer);
    }
}

void HelpTest::IncreaseChildrenLayerOrderNumberByThousand(Object root) {
    ShiftOrders(root, 1000);
}

void HelpTest::DecreaseChildrenLayerOrderNumberByThousand(Object root) {
    ShiftOrders(root, -1000);
}

}  // namespace quenby
