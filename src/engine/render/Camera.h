#pragma once

#include <vector>

#include "engine/render/RenderTarget.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shows some objects, centred on its own position, on the screen or in a target. They are not drawn while it
/// is off. Whatever no camera lists is always on screen.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);
    Camera();
    ~Camera() override;

    /// Every camera that exists, running or not.
    static const std::vector<Camera*>& All();

    const std::vector<Ref<Object>>& Subjects() const { return shows; }
    void SetSubjects(std::vector<Ref<Object>> subjects);
    Vec2 Position() const { return Owner().WorldPosition(); }
    void SetPosition(Vec2 position) { Owner().SetWorldPosition(position); }
    /// In degrees. 60 shows the world at its own size, and less is nearer.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);
    /// From the world to what the camera sees, in which the screen is `screenRect`.
    Affine View() const;

    /// While it has a target, a running camera draws there each frame and not on the screen. A target of
    /// other proportions than the screen's sees the same height.
    const Asset<RenderTarget>& Target() const { return target; }
    void SetTarget(Asset<RenderTarget> value);
    /// Draws into the target once, as things stand now, even while the camera is off.
    void Render();

    void OnEnable() override { RequestRedraw(); }
    void OnDisable() override { RequestRedraw(); }
    void LateUpdate() override;

private:
    void Record();

    std::vector<Ref<Object>> shows;
    float fieldOfView = 60;
    Color background{0, 0, 0, 0};
    Asset<RenderTarget> target;
};

}  // namespace engine
