/*
 * Finds stage objects by path and changes how they are shown. Both forms of Require turn a failed
 * lookup into an engine::Fault, so their callers can use the result without a null check.
 */
#include "stage/director/StagePaths.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/render/CanvasGroup.h"

namespace quenby::Stage {

using engine::Object;
using engine::Ref;

std::string InTalk(std::string_view path) {
    return fmt::format("Canvas/Panel/Talk/{}", path);
}

Ref<Object> Require(std::string_view path) {
    if (const Ref<Object> found = engine::Find(path)) return found;
    throw engine::Fault(fmt::format("the stage has no \"{}\"", path));
}

Ref<Object> Require(const Object& parent, std::string_view path) {
    if (const Ref<Object> found = parent.Find(path)) return found;
    throw engine::Fault(fmt::format("the stage has no \"{}/{}\"", parent.Path(), path));
}

void Replay(Object& object) {
    // Switching off first makes the next line a real change for an object that is already active.
    object.SetActive(false);
    object.SetActive(true);
}

// The object must carry a CanvasGroup, since all three settings belong to it.
void Uncover(Object& object) {
    const auto group = object.GetComponent<engine::CanvasGroup>();
    group->SetAlpha(1);
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
}

}  // namespace quenby::Stage
