#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Runs its `click` calls when it is tapped, and is drawn a little smaller while it is held.
///
/// A button that comes up where the player was tapping at something else takes none of those taps: no press
/// that began before it was shown, and none in its first `guardTime` seconds on screen, the time a player
/// needs to see that the screen changed.
class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    /// Runs the calls as a tap would, whether or not the button can be seen or reached.
    virtual void Click() { click.Invoke(); }
    Event& OnClick() { return click; }

    bool TakesTaps() const override;
    void OnPress(Vec2) override;
    void OnRelease() override { Change(isHeld, false); }
    void OnTap(Vec2) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Affect(DrawState& state) const override;

private:
    Event click;
    float pressScale = 0.95f;
    float guardTime = 0;
    bool isHeld = false;
    /// In real time; shown means that the player can see it, not only that it is active.
    double shownAt = 0, pressedAt = 0;
};

}  // namespace engine
