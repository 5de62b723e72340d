#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class HttpRequest;
}

namespace host {

/// Gives the host its turn in each frame, on an object that lives for the whole run.
class Loop final : public engine::Component {
public:
    static engine::Ref<Loop> Create();

    /// Runs the task in the next frame.
    void Later(std::function<void()> task);
    /// Sends a message to the game's bridge in the next frame.
    void Tell(std::string operation, std::string text);
    void WhenDone(std::shared_ptr<engine::HttpRequest> request,
                  std::function<void(const engine::HttpRequest&)> task);
    /// Runs also while the app is in the background.
    void EachFrame(std::function<void()> task);

    void Update() override;

private:
    std::vector<std::function<void()>> onceTasks, frameTasks;
};

/// Sends a message to the game's bridge now, and answers whether it has such an operation.
bool TellBridge(std::string_view operation, std::string text);

}  // namespace host
