/*
 * Builds a controller from an XML file and the files it includes. A first pass walks the includes
 * depth first, registers parameters and sets layers aside; a second reads those layers, when every
 * parameter is known. Within a layer, all states are named before any is filled, so transitions
 * can point forward. Transitions and conditions are stored as indices into the layer's states and
 * the controller's parameters, so neither list may be reordered afterwards. Errors are reported at
 * the place of the element or value that caused them.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/TrackReader.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/Authored.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Kind = AnimationParameter::Kind;

float ReadSeconds(const XmlElement& element, std::string_view key, float fallback) {
    const float seconds = element.FloatAttributeOr(key, fallback);
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds >= 0)) element.place.Fail(fmt::format("\"{}\" cannot be negative", key));
    return seconds;
}

[[noreturn]] void FailUnknown(const XmlElement& element) {
    element.place.Fail(fmt::format("<{}> does not belong here", element.name));
}

// `isOptional` is inherited from the file; the event's own attribute overrides it.
AnimationEvent ReadEvent(const XmlElement& element, bool isOptional) {
    element.AllowAttributes({"time", "call", "value", "optional"});
    const XmlAttribute* value = element.FindAttribute("value");
    return {ReadSeconds(element, "time", 0), element.Attribute("call"),
            value ? std::optional(*value) : std::nullopt, element.BoolAttributeOr("optional", isOptional),
            element.place};
}

// Needs the events already sorted, as it looks only at the last one. With an event at 0.8 and a
// track ending at 1.2, the result is 1.2.
float LastMoment(const AnimationState& state) {
    float last = state.events.empty() ? 0 : state.events.back().time;
    for (const AnimationTrack& track : state.tracks) last = std::max(last, track.keys.back().time);
    return last;
}

/// How much of each smoothly changing property a slow step of idle motion may change: about a pixel, or a
/// little of a colour.
float SlowStepChange(AnimationChannel::Property property) {
    using enum AnimationChannel::Property;
    switch (property) {
        case Position:
        case Size:
            return 2;
        case Rotation:
            return 0.5f;
        case Scale:
            return 0.01f;
        default:
            // Serves the properties whose range is 0 to 1, such as opacity and fill.
            return 0.02f;
    }
}

/// An event makes it quick, so that what it calls is never late by a slow step.
bool ChangesSlowly(const AnimationState& state, const std::vector<AnimationChannel>& channels) {
    constexpr float slowStep = IdleMotion::slowStepSeconds, leastHold = 10 * slowStep;
    // A state with neither events nor tracks counts as slow, since `all_of` holds for an empty
    // list.
    return state.events.empty() && std::ranges::all_of(state.tracks, [&](const AnimationTrack& track) {
               const AnimationChannel& channel = channels[track.channel];
               // Values that jump have no meaningful speed, so they are judged by how long they
               // hold between changes.
               if (channel.IsStepped() || track.ease == AnimationTrack::Ease::Step)
                   return track.ShortestChange() >= leastHold;
               // If a slow step were 0.1 seconds, a position could change by at most 20 a second,
               // as 20 * 0.1 = 2.
               return track.FastestChange() * slowStep <= SlowStepChange(channel.property);
           });
}

/// Gathers the parameters of a file and its includes first, so that any layer may use any of them.
class ControllerReader {
public:
    // Callable only on a temporary, because it moves the finished controller out and leaves the
    // reader spent.
    AnimatorController Read(std::string_view path) && {
        Gather(path, false);
        for (const auto& [element, isOptional] : layers) ReadLayer(element, isOptional);
        return std::move(controller);
    }

private:
    void Gather(std::string_view path, bool isIncludedAsOptional) {
        // Recorded before the children are read, so a file that includes itself, directly or
        // through another, is refused instead of recursing forever.
        files.emplace_back(path);
        XmlElement root = LoadXml(path);
        if (root.name != "animator") root.place.Fail("expected an <animator>");
        root.AllowAttributes({"optional"});
        // The file's own attribute wins over the one on its `<include>`, which wins over the
        // setting of the including file.
        const bool isOptional = root.BoolAttributeOr("optional", isIncludedAsOptional);
        for (XmlElement& child : root.children) {
            if (child.name == "include") {
                // Read on the spot, so an included file's layers come before those that follow the
                // `<include>`.
                Include(child, isOptional);
            } else if (child.name == "layer") {
                // Moved out, as `root` is destroyed when this call ends but the layers are read
                // later.
                layers.emplace_back(std::move(child), isOptional);
            } else {
                ReadParameter(child);
            }
        }
    }

    void Include(const XmlElement& element, bool isOptional) {
        element.AllowAttributes({"file", "optional"});
        const std::string& path = element.Attribute("file");
        // Paths are never removed from `files`, so two separate files cannot include the same
        // third one either.
        if (std::ranges::count(files, path))
            element.place.Fail(fmt::format("\"{}\" is included twice", path));
        // Tested here so that the failure points at the `<include>` that named the file.
        if (!Resources::FindText(path)) element.place.Fail(fmt::format("there is no \"{}\"", path));
        Gather(path, element.BoolAttributeOr("optional", isOptional));
    }

    void ReadParameter(const XmlElement& element) {
        AnimationParameter parameter{.kind = Kind::Trigger};
        if (element.name == "int") {
            parameter = {.kind = Kind::Int,
                         .start = element.FindAttribute("value") ? element.IntAttribute("value") : 0};
        } else if (element.name == "bool" || element.name == "trigger") {
            if (element.name == "bool") parameter.kind = Kind::Bool;
            parameter.start = element.BoolAttributeOr("value", false);
        } else {
            FailUnknown(element);
        }
        element.AllowAttributes({"name", "value"});
        parameter.name = element.Attribute("name");

        // Files may declare the same parameter again if the kind agrees. The first declaration
        // stands: after an int that starts at 3, a second one starting at 5 changes nothing.
        const auto known = IndexOfName(controller.parameters, parameter.name);
        if (!known) return controller.parameters.push_back(parameter);
        if (controller.parameters[*known].kind != parameter.kind)
            element.place.Fail(fmt::format("\"{}\" is already a parameter of another kind", parameter.name));
    }

    void ReadLayer(const XmlElement& element, bool isOptional) {
        element.AllowAttributes({"name", "weight", "additive"});
        AnimationLayer layer{element.AttributeOr("name", ""), element.FloatAttributeOr("weight", 1),
                             element.BoolAttributeOr("additive", false)};
        // Looks across the layers of all files read so far. Layers without a name may occur more
        // than once.
        if (!layer.name.empty() && IndexOfName(controller.layers, layer.name))
            element.place.Fail(fmt::format("a second layer is named \"{}\"", layer.name));
        // Afterwards `states` no longer grows, so the iterator below and the references passed to
        // `ReadState` stay valid.
        NameStates(element, layer);
        auto state = layer.states.begin();
        for (const XmlElement& child : element.children) {
            if (child.name == "state") {
                // `NameStates` added the states in the order of their elements, so stepping once
                // for each `<state>` pairs each element with its entry.
                ReadState(child, *state++, layer, isOptional);
            } else if (child.name == "transition") {
                layer.fromAnyState.push_back(ReadTransition(child, layer));
            } else {
                FailUnknown(child);
            }
        }
        controller.layers.push_back(std::move(layer));
    }

    static void NameStates(const XmlElement& element, AnimationLayer& layer) {
        for (const XmlElement* state : element.Children("state")) {
            const std::string& name = state->Attribute("name");
            if (IndexOfName(layer.states, name))
                state->place.Fail(fmt::format("a second state is named \"{}\"", name));
            layer.states.push_back({name});
        }
        // Keeps every layer with at least one state.
        if (layer.states.empty()) element.place.Fail("a layer needs a state");
    }

    void ReadState(const XmlElement& element, AnimationState& state, const AnimationLayer& layer,
                   bool isOptional) {
        element.AllowAttributes({"name", "length", "loop"});
        for (const XmlElement& child : element.children) {
            if (child.name == "track") {
                state.tracks.push_back(ReadTrack(child, isOptional, controller));
            } else if (child.name == "event") {
                state.events.push_back(ReadEvent(child, isOptional));
            } else if (child.name == "transition") {
                state.transitions.push_back(ReadTransition(child, layer));
            } else {
                FailUnknown(child);
            }
        }
        // Must precede `LastMoment` and the check at the end, which both take the last event as
        // the latest. Being stable, it keeps events of the same time in file order.
        std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);
        state.length = ReadSeconds(element, "length", LastMoment(state));
        // A state of length 0 never loops, whatever the file says, as it has no time to repeat.
        state.loops = element.BoolAttributeOr("loop", false) && state.length > 0;
        state.changesSlowly = ChangesSlowly(state, controller.channels);
        // Can only happen with an explicit "length": 1 with an event at 1.5 fails, while the
        // default always covers the last event.
        if (!state.events.empty() && state.events.back().time > state.length)
            state.events.back().place.Fail("the event comes after the end of its state");
    }

    AnimationTransition ReadTransition(const XmlElement& element, const AnimationLayer& layer) const {
        element.AllowAttributes({"to", "if", "after", "fade"});
        const auto to = IndexOfName(layer.states, element.Attribute("to"));
        if (!to) element.place.Fail(fmt::format("the layer has no state \"{}\"", element.Attribute("to")));
        if (element.AttributeOr("after", "end") != "end") element.place.Fail("\"after\" can only be \"end\"");

        AnimationTransition transition{.to = *to, .fade = ReadSeconds(element, "fade", 0)};
        if (const XmlAttribute* conditions = element.FindAttribute("if")) {
            for (const Authored& item : Authored(*conditions).Items()) AddCondition(transition, item);
        }
        // A transition without conditions waits for the end even when "after" is absent; one with
        // conditions waits only if "after" is given.
        transition.waitsForEnd = element.FindAttribute("after") || transition.conditions.empty();
        return transition;
    }

    // Reduces every form to a parameter and the value it must have: "speed=3" gives 3, "open"
    // gives 1 and "!open" gives 0.
    void AddCondition(AnimationTransition& transition, const Authored& condition) const {
        std::string_view name = Trim(condition.Text());
        const bool isNegated = name.starts_with('!');
        // Removes one character when negated and none otherwise, as the bool converts to 1 or 0.
        name.remove_prefix(isNegated);
        const std::size_t equals = name.find('=');
        const bool compares = equals != name.npos;
        const std::optional<int> value = compares ? TryParseInt(name.substr(equals + 1)) : int{!isNegated};
        // Without '=', `equals` is `npos` and the whole text is the name.
        name = Trim(name.substr(0, equals));

        const auto parameter = IndexOfName(controller.parameters, name);
        if (!parameter) condition.Fail(fmt::format("there is no parameter \"{}\"", name));
        const Kind kind = controller.parameters[*parameter].kind;
        // An int needs '=' and no other kind may have it; only a bool may be negated. So "speed"
        // alone fails for an int, as does "!jump" for a trigger. A number that cannot be parsed
        // leaves `value` empty and fails here too.
        if (!value || compares != (kind == Kind::Int) || (isNegated && kind != Kind::Bool))
            condition.Fail(fmt::format("\"{}\" does not suit its kind of parameter", condition.Text()));
        transition.conditions.push_back({*parameter, *value});
        // Accumulates, so one trigger among several conditions is enough to set it.
        transition.usesTrigger |= kind == Kind::Trigger;
    }

    AnimatorController controller;
    std::vector<std::string> files;
    // Each layer element with the optional setting of the file it came from.
    std::vector<std::pair<XmlElement, bool>> layers;
};

}  // namespace

Asset<AnimatorController> AnimatorController::Load(std::string_view path) {
    // A new reader for each load starts with no parameters, files or layers from an earlier one.
    return SharedAsset<AnimatorController>(
        path, [path] { return std::make_shared<AnimatorController>(ControllerReader().Read(path)); });
}

}  // namespace engine
