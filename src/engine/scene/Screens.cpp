/*
 * Queues the loads and unloads asked for and carries them out when Serve runs. A load is built
 * first and let in once its state allows activation; an unload destroys the matching roots. Caller
 * and request share one ScreenLoad, which reports progress and completion. Roots carry the name of
 * their screen, and those with an empty name survive a replacement.
 */
#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/ScreenQueue.h"
#include "engine/scene/TemplateExpansion.h"

namespace engine {
namespace {

enum class Action { Replace, Add, Unload };

struct Request {
    Action action;
    // Shared with the caller, who may clear `allowActivation` while the request waits and read the
    // progress from it.
    std::string name;
    std::shared_ptr<ScreenLoad> state = std::make_shared<ScreenLoad>();
    /// For a screen that is not read from a file.
    std::optional<XmlElement> document;
    /// Built, and waiting to be let in.
    std::optional<std::vector<std::unique_ptr<Object>>> objects;
};

std::vector<std::string> screenFolders{"Screens"}, buildList;
auto& requests = *new std::vector<Request>;
std::set<std::string, std::less<>> loaded;
const ScreenInfo noScreen{"(none)"};
ScreenInfo active = noScreen;
std::function<void(const std::string& screen, const std::string& error)> failureHandler;

std::optional<std::string> FileOf(std::string_view name) {
    // The order of the folders decides: a name found in two of them comes from the earlier one.
    for (const std::string& folder : screenFolders) {
        std::string path = fmt::format("{}/{}", folder, name);
        if (Resources::FindText(path)) return path;
    }
    return std::nullopt;
}

ScreenInfo InfoOf(const std::string& name) {
    const auto found = std::ranges::find(buildList, name);
    // With a build list of "Menu" and "Game", "Game" gets 1 and a name that is not listed gets -1.
    return {name, found == buildList.end() ? -1 : static_cast<int>(found - buildList.begin())};
}

std::vector<Object*> RootsWhere(const std::function<bool(const std::string& screen)>& matches) {
    std::vector<Object*> roots;
    for (const Lifecycle::Root& root : Lifecycle::Roots()) {
        if (matches(root.screen)) roots.push_back(root.object.get());
    }
    return roots;
}

XmlElement DocumentOf(const Request& request) {
    if (request.document) return *request.document;
    const auto file = FileOf(request.name);
    if (!file) throw Fault(fmt::format("{}/{}.xml: the file is missing", screenFolders.at(0), request.name));
    return LoadExpanded(*file);
}

std::vector<std::unique_ptr<Object>> Build(const Request& request) {
    // Picks the roots that will still be there beside the new screen. A replacement is about to
    // destroy every root that has a screen name, so just the unnamed ones are passed on; an added
    // screen gets them all.
    const auto stays = [&](const std::string& screen) {
        return screen.empty() || request.action == Action::Add;
    };
    return BuildScreen(DocumentOf(request), RootsWhere(stays));
}

void Fail(const Request& request, const std::string& error) {
    Log::Error(fmt::format("The screen \"{}\" cannot be loaded: {}", request.name, error));
    // A failed addition is logged without telling the handler, which hears of replacements alone.
    if (request.action == Action::Replace && failureHandler) failureHandler(request.name, error);
}

// Each Destroy has to take its root out of the matching set, or the loop would not end.
void DestroyScreens(const std::function<bool(const std::string& screen)>& matches) {
    // Looked for anew each time: what is destroyed may make, keep or move other roots as it goes.
    for (std::vector<Object*> roots; !(roots = RootsWhere(matches)).empty();)
        Lifecycle::Destroy(*roots.front());
    // The names go last, so IsLoaded still answers true for a screen while its objects are being
    // destroyed.
    std::erase_if(loaded, matches);
}

void LetIn(Request& request) {
    const ScreenInfo screen = InfoOf(request.name);
    if (request.action == Action::Replace) {
        // The old screens go before the new objects are inserted; afterwards this test would match
        // the new roots as well.
        DestroyScreens([](const std::string& name) { return !name.empty(); });
        active = screen;
    }
    loaded.insert(screen.name);
    std::vector<Object*> roots;
    for (std::unique_ptr<Object>& object : *request.objects) {
        roots.push_back(&Lifecycle::Insert(std::move(object), nullptr));
        // Relies on Insert without a parent having just put this object at the end of the roots.
        Lifecycle::Roots().back().screen = screen.name;
    }
    // Waits until all objects are inserted and marked with their screen, so that none is refreshed
    // while its siblings are still outside.
    Lifecycle::Refresh(roots);
    Lifecycle::Broadcast([&screen](Component& component) { component.OnScreenLoaded(screen); });
}

/// Answers whether the request is finished.
bool Advance(Request& request) {
    if (request.action == Action::Unload) {
        DestroyScreens([&request](const std::string& name) { return name == request.name; });
        return true;
    }
    try {
        // A held request comes through here again on each Serve, and keeps the objects it built
        // the first time. Building also comes before LetIn destroys anything, so a load that fails
        // here leaves the loaded screens as they were.
        if (!request.objects) request.objects = Build(request);
    } catch (const std::exception& fault) {
        Fail(request, fault.what());
        return true;
    }
    request.state->progress = 0.9f;
    if (!request.state->allowActivation) return false;
    LetIn(request);
    return true;
}

std::shared_ptr<ScreenLoad> Ask(Action action, std::string_view name,
                                std::optional<XmlElement> document = std::nullopt) {
    return requests
        .emplace_back(Request{.action = action, .name = std::string(name), .document = std::move(document)})
        .state;
}

}  // namespace

void ScreenQueue::Serve() {
    // The list is emptied before the loop, so a request made by a handler or component during it
    // waits for the next Serve instead of changing what is being iterated. A held request is put
    // back and does not block those behind it.
    for (Request& request : std::exchange(requests, {})) {
        if (Advance(request)) {
            *request.state = {.progress = 1, .isDone = true};
        } else {
            requests.push_back(std::move(request));
        }
    }
}

void ScreenQueue::Clear() {
    requests.clear();
    loaded.clear();
    active = noScreen;
}

namespace Screens {

void Configure(std::vector<std::string> folders, std::vector<std::string> buildOrder) {
    screenFolders = std::move(folders);
    buildList = std::move(buildOrder);
}

std::shared_ptr<ScreenLoad> Load(std::string_view name) {
    return Ask(Action::Replace, name);
}

std::shared_ptr<ScreenLoad> Load(int buildIndex) {
    // An index outside the build list throws std::out_of_range before anything is queued. That
    // includes the -1 of an unlisted screen, which becomes a huge unsigned value.
    return Load(buildList.at(buildIndex));
}

std::shared_ptr<ScreenLoad> Show(std::string_view name, XmlElement screen) {
    // The request carries its document, so no folder is searched for the name.
    return Ask(Action::Replace, name, std::move(screen));
}

std::shared_ptr<ScreenLoad> LoadAdditive(std::string_view name) {
    return Ask(Action::Add, name);
}

std::shared_ptr<ScreenLoad> Unload(std::string_view name) {
    return Ask(Action::Unload, name);
}

void OnFailure(std::function<void(const std::string& screen, const std::string& error)> handler) {
    failureHandler = std::move(handler);
}

bool Exists(std::string_view name) {
    return FileOf(name).has_value();
}

bool IsLoaded(std::string_view name) {
    return loaded.contains(name);
}

const ScreenInfo& Active() {
    return active;
}

}  // namespace Screens
}  // namespace engine
