/*
 * Draws a sprite as a grid that bends with its bones. `Bind` finds the skeleton, the joint numbers
 * and the shared skin when they are lacking, and `Deform` then moves the skin's rest points by the
 * current poses. `Draw` and `WorldBounds` both need them in that order, and both return early
 * without a sprite.
 */
#include "engine/render/SpriteMesh.h"

#include "engine/core/Fault.h"
#include "engine/render/Frame.h"
#include "engine/render/Skeleton.h"
#include "engine/render/Skin.h"

namespace engine {

ENGINE_COMPONENT(SpriteMesh);

void SpriteMesh::Describe(Type<SpriteMesh>& type) {
    type.Extends<Graphic>()
        .Field("sprite", &SpriteMesh::sprite)
        .Field("bones", &SpriteMesh::bones)
        .Field("blend", &SpriteMesh::blend)
        .Operation("SetSprite", &SpriteMesh::SetSprite);
}

void SpriteMesh::SetSprite(Asset<Sprite> value) {
    // Without a skin, the next `Bind` does its work again for the new box.
    if (Change(sprite, value)) skin = nullptr;
}

void SpriteMesh::Bind() {
    // `joints` is empty only after binding without a skeleton. Otherwise a skeleton that has gone
    // leads to a new search.
    if (skin && (skeleton || joints.empty())) return;
    skeleton = Owner().GetComponentInParent<Skeleton>();
    if (!skeleton && !bones.empty()) throw Fault("A sprite mesh with bones must be inside a skeleton");
    joints.clear();
    std::vector<Vec2> origins;
    for (const Ref<Object>& bone : bones) {
        joints.push_back(skeleton->JointOf(*bone));
        origins.push_back(skeleton->Rest(joints.back()).origin);
    }
    if (skeleton) ownJoint = skeleton->JointOf(Owner());
    // Without bones the mesh follows its own object. `origins` stays empty, so the skin is a
    // single rigid cell of four points.
    if (skeleton && joints.empty()) joints.push_back(ownJoint);
    skin = Skin::For(sprite->Box(), origins, blend);
}

/// The skin as it is posed, in the object's own space. It lasts until the next call for any mesh.
std::span<const DrawVertex> SpriteMesh::Deform(std::uint64_t frameNumber) const {
    static std::vector<Affine> moves;
    // There is at least one move, since every point of a boneless skin names bone 0.
    moves.assign(std::max<std::size_t>(joints.size(), 1), {});
    if (skeleton) {
        const Affine toLocal = skeleton->Pose(ownJoint, frameNumber).Inverse();
        for (std::size_t i = 0; i < joints.size(); ++i) {
            // Read from the right: from the drawing at rest into the joint, out to the root as
            // posed now, and into this object.
            moves[i] = toLocal * skeleton->Pose(joints[i], frameNumber) * skeleton->Rest(joints[i]).Inverse();
        }
    }

    static std::vector<DrawVertex> vertices;
    vertices.clear();
    const Rect uv = sprite->Uv();
    for (const Skin::Point& point : skin->points) {
        Vec2 position = moves[point.bone] * point.position;
        // On the last bone `passed` is 0, so the next move is never read past the end.
        if (point.passed > 0) position += (moves[point.bone + 1] * point.position - position) * point.passed;
        vertices.push_back({position, uv.min + uv.Size() * point.fraction, {}});
    }
    return vertices;
}

Rect SpriteMesh::WorldBounds() {
    const Affine toWorld = Owner().ToWorld();
    if (!sprite) return {toWorld.origin, toWorld.origin};
    Bind();
    // Poses are cached by frame number, and a new number has them worked out from where the
    // objects stand now.
    const std::span<const DrawVertex> vertices = Deform(Frame::NewNumber());
    Rect bounds{toWorld * vertices.front().position, toWorld * vertices.front().position};
    for (const DrawVertex& vertex : vertices) {
        const Vec2 point = toWorld * vertex.position;
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

void SpriteMesh::Draw(DrawList& list) {
    if (!sprite) return;
    Bind();
    list.SetResolution(sprite->Resolution());
    list.AddTriangles(sprite->GetTexture(), Deform(list.FrameNumber()), skin->indices);
}

}  // namespace engine
