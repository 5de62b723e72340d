#pragma once

#include "engine/anim/AnimatorController.h"

namespace engine {

/// Reads a `<track>`, and adds its channel and its sprites to the controller.
AnimationTrack ReadTrack(const XmlElement& element, bool isOptional, AnimatorController& controller);

}  // namespace engine
