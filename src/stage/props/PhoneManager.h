#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// The two pictures of a phone call: ringing, and talking.
class PhoneManager final : public engine::Component {
public:
    static void Describe(engine::Type<PhoneManager>& type);

    void InCall(bool talking);

private:
    /// `callPhone` may be absent.
    engine::Ref<engine::Object> inCallPhone, callPhone;
};

}  // namespace quenby
