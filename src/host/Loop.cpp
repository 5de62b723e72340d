/*
 * Keeps two lists of tasks, one run once and one run in each update. Later feeds the first, and
 * Tell and WhenDone build on it.
 */
#include "host/Loop.h"

#include "engine/device/Host.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Guard.h"

using namespace engine;

namespace host {

Ref<Loop> Loop::Create() {
    const Ref<Object> object = Object::Create("Host");
    object->KeepAcrossScreens();
    return object->AddComponent<Loop>();
}

void Loop::Later(std::function<void()> task) {
    onceTasks.push_back(std::move(task));
}

void Loop::Tell(std::string operation, std::string text) {
    Later([operation = std::move(operation), text = std::move(text)] { TellBridge(operation, text); });
}

void Loop::WhenDone(std::shared_ptr<HttpRequest> request, std::function<void(const HttpRequest&)> task) {
    // Looks at the request once per update and queues itself again until it is done.
    Later([this, request = std::move(request), task = std::move(task)] {
        request->IsDone() ? task(*request) : WhenDone(request, task);
    });
}

void Loop::EachFrame(std::function<void()> task) {
    frameTasks.push_back(std::move(task));
}

void Loop::Update() {
    // The list is emptied before its tasks run, so those they add wait for the next update.
    for (const auto& task : std::exchange(onceTasks, {})) Guard(*this, task);
    // Walked in place, so a frame task must not call EachFrame.
    for (const auto& task : frameTasks) Guard(*this, task);
}

bool TellBridge(std::string_view operation, std::string text) {
    return Host::SendMessage("ZorvaneCMS", operation, std::move(text));
}

}  // namespace host
