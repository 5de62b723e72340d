#pragma once

#include <vector>

#include "engine/render/Frame.h"
#include "engine/render/Visual.h"

namespace engine {

class Camera;

/// Walks the objects, puts their graphics in order, and has each draw itself into a frame.
class FrameBuilder {
public:
    explicit FrameBuilder(Frame& frame);

    void AddScreen();
    void AddSubjects(const Camera& camera);
    /// Every graphic that would be drawn if the object were active, wherever it is and however faded.
    void AddEverythingIn(Object& object);

    int GraphicCount() const { return static_cast<int>(items.size()); }

private:
    struct Item {
        Graphic* graphic;
        DrawState state;
        SortKey key;
    };
    struct Subject {
        const Object* object;
        const Camera* camera;
    };

    void AddInOrder(const std::vector<Ref<Object>>& objects);
    void Visit(const Object& object, DrawState state);
    bool LookThroughCamera(const Object& object, DrawState& state) const;
    void SortGroup(std::size_t first, SortKey key);
    void Draw(Graphic& graphic, const DrawState& state, Color tint);

    Frame& frame;
    std::vector<Subject> subjects;
    /// The camera whose target is being drawn; none for the screen.
    const Camera* viewer = nullptr;
    std::vector<Item> items;
};

}  // namespace engine
