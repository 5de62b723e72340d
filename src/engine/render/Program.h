#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

/// A shader compiled for the device. It ends with its context.
class Program {
public:
    explicit Program(const Shader& shader);

    /// `toDevice` scales the view to the device's -1 to 1.
    void Use(Vec2 toDevice, const Material* material) const;

private:
    unsigned id;
    int toDeviceLocation, timeLocation;
};

}  // namespace engine
