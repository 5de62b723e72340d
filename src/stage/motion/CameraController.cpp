/*
 * Glides the owner and the camera's field of view between two views. Start records the outer view,
 * Zoom only picks a direction and raises a flag, and LateUpdate does the moving while that flag
 * stays up.
 */
#include "stage/motion/CameraController.h"

#include <algorithm>

namespace quenby {

ENGINE_COMPONENT(CameraController);

void CameraController::Describe(engine::Type<CameraController>& type) {
    type.Field("cam", &CameraController::cam)
        .Field("zoomInPos", &CameraController::zoomInPos)
        .Field("zoomInFoV", &CameraController::zoomInFoV)
        .Field("zoomSpeed", &CameraController::zoomSpeed)
        .Operation("Zoom", &CameraController::Zoom);
}

void CameraController::Start() {
    zoomOutPos = Owner().WorldPosition();
    zoomOutFoV = cam->FieldOfView();
}

void CameraController::Zoom(bool inout) {
    zoomedIn = inout;
    zoomedOut = !inout;
    zoom = true;
}

void CameraController::LateUpdate() {
    constexpr float degreesPerFrame = 0.4f;
    if (!zoom) return;
    const engine::Vec2 position = Owner().WorldPosition();
    // Height alone decides whether the move goes on: a target that is not above the owner when
    // zooming in ends it before the first step.
    zoom = zoomedIn ? position.y < zoomInPos.y : position.y > zoomOutPos.y;
    if (!zoom) return;

    // The cap at 1 makes a very long frame land on the target instead of passing it. At speed 1, a
    // frame of 0.1 s covers a tenth of what is left.
    const float share = std::min(zoomSpeed * engine::Time::Delta(), 1.0f);
    Owner().SetWorldPosition(glm::mix(position, zoomedIn ? zoomInPos : zoomOutPos, share));
    const float view = cam->FieldOfView();
    if (zoomedIn && view > zoomInFoV) cam->SetFieldOfView(view - degreesPerFrame);
    if (zoomedOut && view < zoomOutFoV) cam->SetFieldOfView(view + degreesPerFrame);
}

}  // namespace quenby
