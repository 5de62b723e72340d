/*
 * Lists the living cameras, works out what each sees and records frames for those with a target.
 * Recording happens in `LateUpdate`, or at once through `Render`; without a target it does
 * nothing.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FrameBuilder.h"

namespace engine {
namespace {

constexpr float normalFieldOfView = 60;

std::vector<Camera*>& Cameras() {
    // Never destroyed, since a camera may outlive the program's statics.
    static auto& cameras = *new std::vector<Camera*>;
    return cameras;
}

// Half the height seen at distance 1. The clamp keeps it above zero, as `View` divides by it, and
// short of 180 degrees, where the tangent has no bound.
float HalfHeightSeen(float degrees) {
    return std::tan(glm::radians(std::clamp(degrees, 1.0f, 179.0f)) / 2);
}

}  // namespace

ENGINE_COMPONENT(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Field("shows", &Camera::shows)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("background", &Camera::background)
        .Operation("Render", &Camera::Render);
}

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    std::erase(Cameras(), this);
}

const std::vector<Camera*>& Camera::All() {
    return Cameras();
}

void Camera::SetSubjects(std::vector<Ref<Object>> subjects) {
    shows = std::move(subjects);
    RequestRedraw();
}

void Camera::SetFieldOfView(float degrees) {
    fieldOfView = degrees;
    RequestRedraw();
}

void Camera::SetTarget(Asset<RenderTarget> value) {
    target = std::move(value);
    RequestRedraw();
}

Affine Camera::View() const {
    // At 60 degrees this is 1; at 30 it is about 0.577 / 0.268, or 2.15 times as large.
    const float zoom = HalfHeightSeen(normalFieldOfView) / HalfHeightSeen(fieldOfView);
    return Affine::From(-Position() * zoom, 0, Vec2(zoom));
}

void Camera::Render() {
    Record();
    RequestRedraw();
}

void Camera::LateUpdate() {
    Record();
}

void Camera::Record() {
    if (!target) return;
    // Only the height sets the scale. With a screen 10 units high, a 400 by 200 target gets 20
    // pixels per unit and a view 20 units wide and 10 high, centred on zero.
    const float targetPixelsPerUnit = target->Size().y / screenRect.Size().y;
    const Vec2 corner = target->Size() / targetPixelsPerUnit / 2.0f;
    auto frame = std::make_unique<Frame>();
    frame->Begin({-corner, corner}, targetPixelsPerUnit);
    FrameBuilder(*frame).AddSubjects(*this);
    target->Show(std::move(frame), background);
}

}  // namespace engine
