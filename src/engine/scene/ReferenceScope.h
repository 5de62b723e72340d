#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Object;

/// What the object references of an authored file can reach.
class ReferenceScope {
public:
    /// A template that is checked alone has no surroundings, and `isOpen` lets its references lead out of it.
    explicit ReferenceScope(std::vector<Object*> roots, bool isOpen = false)
        : roots(std::move(roots)), isOpen(isOpen) {}

    Ref<Object> Resolve(Object& from, std::string_view reference) const;
    bool MayLeadOutside(std::string_view reference) const;

private:
    Ref<Object> Nearest(Object& from, std::string_view name) const;

    std::vector<Object*> roots;
    bool isOpen;
};

}  // namespace engine
