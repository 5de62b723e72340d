#include "engine/device/Host.h"

#include "engine/core/Fault.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Host* current = nullptr;

}  // namespace

Host::Host() {
    current = this;
}

Host::~Host() {
    current = nullptr;
}

bool Host::Exists() {
    return current != nullptr;
}

Host& Host::Current() {
    if (!current) throw Fault("the game has no host");
    return *current;
}

bool Host::SendMessage(std::string_view object, std::string_view operation, std::string text) {
    const Ref<Object> receiver = Find(object);
    return receiver && receiver->SendMessage(operation, std::move(text));
}

}  // namespace engine
