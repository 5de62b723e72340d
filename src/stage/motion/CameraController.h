#pragma once

#include "engine/render/Camera.h"

namespace quenby {

/// Moves a camera between the view that it starts with and a nearer, higher one.
class CameraController final : public engine::Component {
public:
    static void Describe(engine::Type<CameraController>& type);

    void Zoom(bool inout);
    void Captured(float /*w*/, float /*h*/, const engine::Asset<engine::Texture>& /*tex*/) {}

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> cam;
    engine::Vec2 zoomInPos{0}, zoomOutPos{0};
    float zoomInFoV = 60, zoomOutFoV = 60;
    bool zoom = false, zoomedIn = false, zoomedOut = false;
    /// The share of the remaining distance that a second covers.
    float zoomSpeed = 1;
};

}  // namespace quenby
