#pragma once

#include <vector>

#include "engine/device/Keys.h"
#include "engine/scene/Component.h"

namespace quenby {

struct Touch {
    int fingerId = 0;
    /// In world units.
    engine::Vec2 position{0};
};

enum class DeviceOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The keys and the pointer as the game may see them: silent while the host has locked the input. Keys are
/// those of `engine::Keys`. The fields are kept up to date while a screen carries the component.
class Input final : public engine::Component {
public:
    static void TurnOffUserInteraction();
    static void TurnOnUserInteraction();

    static bool GetKey(int key);
    static bool GetKeyDown(int key);
    static bool GetKeyUp(int key);
    /// The pointer is button 0.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Touch GetTouch(int index);

    void SetUp() override;
    void Update() override;
    void OnScreenLoaded(const engine::ScreenInfo& screen) override;

    static inline engine::Vec3 acceleration{0};
    /// Where the pointer is said to be while the input is locked.
    static inline const engine::Vec3 outsite{-55555, 555555, 55555};
    static inline engine::Vec3 mousePosition{0};
    /// The lock.
    static inline bool overRideNeeded = false;
    static inline int touchCount = 0;
    static inline std::vector<Touch> touches;
    static inline bool multiTouchEnabled = false;
    static inline DeviceOrientation deviceOrientation = DeviceOrientation::Portrait;

private:
    /// Whether the event system of the screen that was showing when the lock began was on then.
    static inline bool last = false;
};

}  // namespace quenby
