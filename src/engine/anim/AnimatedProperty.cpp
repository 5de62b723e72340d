/*
 * Ties an animation channel to a live object so that values can be read from it and written to it.
 * A lookup resolves the channel's path, picks the component that holds the property and records
 * the value found there, all before anything is written. Writing then relies on the references and
 * the component kind settled by that lookup, which is why its casts are unchecked. Following a
 * clone swaps only the references and keeps the recorded value.
 */
#include "engine/anim/AnimatedProperty.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteMesh.h"

namespace engine {
namespace {

using Property = AnimationChannel::Property;

/// Stands in place of an index for the sprite that the graphic came with.
constexpr float authoredSpriteIndex = -1;

// Resolves one '#' step at a time and recurses on the rest. For "#Arm/Hand", `slash` is 4, so
// "Arm" is sought among all descendants and "Hand" is then resolved from it. Without a slash,
// `substr(0, npos)` takes the whole path. A name that is not found ends the search with an empty
// reference.
Ref<Object> FindTarget(std::string_view path, Object& root) {
    if (path.empty() || path == ".") return &root;
    if (!path.starts_with('#')) return root.Find(path);
    const std::size_t slash = path.find('/');
    const Ref<Object> named = root.FindDescendant(path.substr(0, slash).substr(1));
    return named && slash != path.npos ? FindTarget(path.substr(slash + 1), *named) : named;
}

/// Calls `use` with the component as the kind of graphic with a sprite that it is.
template <class Use>
void WithSpriteHolder(Component& component, Use use) {
    // The cast to `Image` below is unchecked: `FindComponent` yields only a `SpriteMesh` or an
    // `Image` for a sprite.
    if (auto* mesh = dynamic_cast<SpriteMesh*>(&component)) return use(*mesh);
    use(static_cast<Image&>(component));
}

AnimatedValue Number(float value) {
    return {value, 0, 0, 0};
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Find(const AnimationChannel& channel, Object& root) {
    AnimatedProperty found;
    found.property = channel.property;
    found.object = FindTarget(channel.path, root);
    // The object must be tested first, because `FindComponent` dereferences it.
    if (!found.object || !found.FindComponent()) return {};
    found.authored = found.Read();
    return found;
}

// Expects `component` to be empty at the start. The cases that fall through try their preferred
// component first, and the `if (!component)` below them keeps it when it was found. So opacity
// prefers a `CanvasGroup` to a `Graphic`, and a sprite prefers a `SpriteMesh` to an `Image`.
bool AnimatedProperty::FindComponent() {
    switch (property) {
        case Property::Opacity:
            component = object->GetComponent<CanvasGroup>();
            isOfGroup = static_cast<bool>(component);
            [[fallthrough]];
        case Property::Color:
        case Property::Visible:
            if (!component) component = object->GetComponent<Graphic>();
            break;
        case Property::Sprite:
            component = object->GetComponent<SpriteMesh>();
            [[fallthrough]];
        case Property::Fill:
            if (!component) component = object->GetComponent<Image>();
            break;
        // The remaining properties belong to the object itself, so `component` stays empty.
        default:
            return true;
    }
    return static_cast<bool>(component);
}

// Compares the objects reached, not the paths, so "." and an empty path with the same property
// count as the same.
bool AnimatedProperty::IsSameAs(const AnimatedProperty& other) const {
    return property == other.property && object == other.object;
}

void AnimatedProperty::Follow(const CloneMap& clones) {
    object = clones(object);
    component = clones(component);
}

// Not const, since reading a sprite also fills `authoredSprite`. Parts that a property does not
// use are 0.
AnimatedValue AnimatedProperty::Read() {
    switch (property) {
        case Property::Position:
            return {object->AnchoredPosition(), 0, 0};
        case Property::Rotation:
            return Number(object->Rotation());
        case Property::Scale:
            return {object->Scale(), 0, 0};
        case Property::Size:
            return {object->GetPlacement().size, 0, 0};
        case Property::Color: {
            const Color color = static_cast<Graphic&>(*component).GetColor();
            return {color.r, color.g, color.b, color.a};
        }
        case Property::Opacity:
            return Number(isOfGroup ? static_cast<CanvasGroup&>(*component).Alpha()
                                    : static_cast<Graphic&>(*component).GetColor().a);
        case Property::Fill:
            return Number(static_cast<Image&>(*component).Fill());
        case Property::Sprite:
            // A sprite does not fit in four floats, so it is kept aside and its place is taken by
            // an index that no list has.
            WithSpriteHolder(*component, [this](auto& holder) { authoredSprite = holder.GetSprite(); });
            return Number(authoredSpriteIndex);
        case Property::Active:
            return Number(object->IsActiveSelf());
        case Property::Visible:
            return Number(component->IsEnabled());
    }
    return Number(0);
}

void AnimatedProperty::Write(const AnimatedValue& value, const std::vector<Asset<Sprite>>& sprites) const {
    // Relies on the enum's order: whatever comes up to `Size` is taken to live on the object. A
    // new component property must therefore be placed after `Size`.
    const bool isOfObject = property <= Property::Size || property == Property::Active;
    if (isOfObject ? !object : !component) return;
    // Easing can overshoot, so colour, opacity and fill are held to 0 to 1: 1.2 is written as 1.
    // Position, rotation, scale and size use the unclamped value.
    const AnimatedValue fraction = glm::clamp(value, 0.f, 1.f);
    switch (property) {
        case Property::Position:
            return object->SetAnchoredPosition(value);
        case Property::Rotation:
            return object->SetRotation(value.x);
        case Property::Scale:
            return object->SetScale(Vec2(value));
        case Property::Size: {
            // Only the size is replaced; the rest of the placement is written back as it was.
            Placement placement = object->GetPlacement();
            placement.size = value;
            return object->SetPlacement(placement);
        }
        case Property::Color:
            return static_cast<Graphic&>(*component)
                .SetColor({fraction.r, fraction.g, fraction.b, fraction.a});
        case Property::Opacity:
            return isOfGroup ? static_cast<CanvasGroup&>(*component).SetAlpha(fraction.x)
                             : static_cast<Graphic&>(*component).SetAlpha(fraction.x);
        case Property::Fill:
            return static_cast<Image&>(*component).SetFill(fraction.x);
        case Property::Sprite:
            return WithSpriteHolder(*component, [&](auto& holder) {
                // The exact comparison works because -1 has an exact float form. Any other value
                // must be a valid index into `sprites`: 2 selects the third.
                holder.SetSprite(value.x == authoredSpriteIndex ? authoredSprite
                                                                : sprites[static_cast<std::size_t>(value.x)]);
            });
        case Property::Active:
            // Any value but 0 switches it on, even 0.1; there is no threshold halfway.
            return object->SetActive(value.x != 0);
        case Property::Visible:
            return component->SetEnabled(value.x != 0);
    }
}

}  // namespace engine
