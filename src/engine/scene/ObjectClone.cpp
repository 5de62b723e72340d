/*
 * Copies a tree in two passes. `CopyTree` makes the objects and components and records each
 * original with its twin in `clones`; `CopyFields` then copies the fields with the complete map at
 * hand, so a reference to a later sibling can be redirected too. Inserting and refreshing come
 * last, so that hooks find the fields filled.
 */
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

class Cloner {
public:
    std::unique_ptr<Object> CopyTree(const Object& original) {
        auto copy = std::make_unique<Object>(original.Name());
        clones.Add(original, *copy);
        copy->SetTag(original.Tag());
        Lifecycle::SetActiveSelf(*copy, original.IsActiveSelf());
        for (const auto& component : original.OwnedComponents()) {
            Component& twin = Lifecycle::AttachLike(*copy, *component);
            clones.Add(*component, twin);
            pairs.emplace_back(&twin, component.get());
        }
        copy->SetPlacement(original.GetPlacement());
        for (const auto& child : original.OwnedChildren()) Lifecycle::Insert(CopyTree(*child), copy.get());
        return copy;
    }

    void CopyFields() const {
        for (const auto& [copy, original] : pairs) {
            for (const FieldInfo& field : copy->GetType().fields) field.copy(copy, original, clones);
        }
    }

private:
    CloneMap clones;
    std::vector<std::pair<Component*, const Component*>> pairs;
};

}  // namespace

Ref<Object> Object::Clone(Ref<Object> newParent) const {
    Cloner cloner;
    std::unique_ptr<Object> tree = cloner.CopyTree(*this);
    cloner.CopyFields();
    // Only the top object is renamed, so paths below it still match.
    tree->name += "(Clone)";
    Object& clone = Lifecycle::Insert(std::move(tree), newParent.get());
    Lifecycle::Refresh({&clone});
    return &clone;
}

}  // namespace engine
