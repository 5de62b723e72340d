/*
 * Turns a written reference into an object: a leading "/" starts at the roots, "#" searches
 * outward from the object that holds the reference, and anything else goes to that object's own
 * Find.
 */
#include "engine/scene/ReferenceScope.h"

#include "engine/scene/Component.h"

namespace engine {
namespace {

Ref<Object> FindInside(Object& tree, std::string_view name) {
    return tree.Name() == name ? &tree : tree.FindDescendant(name);
}

}  // namespace

Ref<Object> ReferenceScope::Resolve(Object& from, std::string_view reference) const {
    if (!reference.starts_with('/') && !reference.starts_with('#')) return from.Find(reference);

    // For "/Menu/Play" this gives "Menu" and the rest "Play". For "/Menu" no second slash is
    // found, so `first` takes all that is left, and the min keeps the offset within the text,
    // leaving the rest empty.
    const std::string_view first = reference.substr(1, reference.find('/', 1) - 1);
    const std::string_view rest = reference.substr(std::min(first.size() + 2, reference.size()));
    if (reference.starts_with('#')) {
        const Ref<Object> nearest = Nearest(from, first);
        return nearest ? nearest->Find(rest) : nullptr;
    }
    for (const Object* root : roots) {
        if (Ref<Object> found = root->Name() == first ? root->Find(rest) : nullptr) return found;
    }
    return {};
}

bool ReferenceScope::MayLeadOutside(std::string_view reference) const {
    return isOpen &&
           (reference.starts_with('/') || reference.starts_with('#') || reference.starts_with(".."));
}

Ref<Object> ReferenceScope::Nearest(Object& from, std::string_view name) const {
    // Widening by one parent at a time lets the closest match win over one in another tree.
    for (Ref<Object> around = &from; around; around = around->Parent()) {
        if (Ref<Object> found = FindInside(*around, name)) return found;
    }
    for (Object* root : roots) {
        if (Ref<Object> found = FindInside(*root, name)) return found;
    }
    return {};
}

}  // namespace engine
