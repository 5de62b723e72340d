/*
 * Runs the loaded scene frame by frame, finds objects by path and paces idle motion. Update
 * settles once, before any component runs, whether a quick and a slow idle step are due, and
 * IdleClock reads that answer to release the time it has saved up. Redraw requests gather in one
 * variable until TakeRedrawRequest empties it. EndFrame does the destroying and the screen loads
 * after Update's phases.
 */
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/ScreenQueue.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// What follows a lead, or quick idle motion, keeps its pace for this long after that last moved it.
constexpr double ledHolds = 0.5;
/// A frame may come a little early and still be a step of idle motion.
constexpr double stepEarliness = 0.005;

Redraw redrawRequest = Redraw::attended;
int idleMotions = 0;
// One step before zero, so that the first frame already finds a step due.
double lastIdleStep = -IdleMotion::stepSeconds;
int quickSteps = 0;
bool isIdleStepDue = true, isSlowIdleStepDue = true;
// Only compared by address, and emptied at the start of each Update.
std::vector<const Object*> ledThisFrame;

/// Answers true once `best` is active, and so cannot be bettered.
bool Search(const Object& object, std::string_view first, std::string_view rest, Ref<Object>& best) {
    // An inactive match is kept only while there is no other, so the first inactive one wins
    // unless an active one turns up.
    if (const Ref<Object> found = object.Name() == first ? object.Find(rest) : nullptr) {
        if (!best || found->IsActive()) best = found;
        if (found->IsActive()) return true;
    }
    return std::ranges::any_of(object.OwnedChildren(),
                               [&](const auto& child) { return Search(*child, first, rest, best); });
}

}  // namespace

Ref<Object> Find(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    // "Canvas/Panel" leaves "Panel". "Talk" has no slash, so the start of 5 is cut to 4 and the
    // rest is empty; without the limit substr would throw.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    // Roots go first: they are what is asked for most, and an inner object may share a root's name.
    for (const Lifecycle::Root& root : Lifecycle::Roots()) {
        const Ref<Object> found = root.object->Name() == first ? root.object->Find(rest) : nullptr;
        if (found && found->IsActive()) return found;
    }
    Ref<Object> best;
    for (const Lifecycle::Root& root : Lifecycle::Roots()) {
        if (Search(*root.object, first, rest, best)) break;
    }
    return best;
}

void RequestRedraw() {
    // Relies on the order of the enum: during idle motion a request can raise `none` to
    // `idleMotion`, but never lowers an `attended` that came earlier.
    redrawRequest = idleMotions > 0 ? std::max(redrawRequest, Redraw::idleMotion) : Redraw::attended;
}

IdleMotion::IdleMotion(bool applies) : applies(applies) {
    // Adds 0 or 1, and the destructor takes the same away, so objects that do not apply leave the
    // count alone.
    idleMotions += applies;
}

IdleMotion::~IdleMotion() {
    idleMotions -= applies;
}

bool IdleMotion::IsStepDue(Pace pace) {
    return pace == Pace::quick ? isIdleStepDue : isSlowIdleStepDue;
}

void IdleMotion::Lead(const Object& object) {
    ledThisFrame.push_back(&object);
}

bool IdleMotion::IsLed(const Object& object) {
    // Walks up the parents, so leading one object leads everything below it.
    for (const Object* above = &object; above; above = above->Parent().get()) {
        if (std::ranges::find(ledThisFrame, above) != ledThisFrame.end()) return true;
    }
    return false;
}

// With frames of 0.02 s a quick step comes on every third frame and answers 0.06, while the two
// between answer 0. No time is lost, since `waited` is emptied only when it is handed out.
float IdleClock::Take(bool isLed, bool isQuick) {
    waited += Time::Delta();
    if (isLed) ledUntil = Time::Now() + ledHolds;
    if (isQuick) quickUntil = Time::Now() + ledHolds;
    const auto pace = Time::Now() < quickUntil ? IdleMotion::Pace::quick : IdleMotion::Pace::slow;
    return IdleMotion::IsStepDue(pace) || IsLed() ? std::exchange(waited, 0.f) : 0.f;
}

bool IdleClock::IsLed() const {
    return Time::Now() < ledUntil;
}

namespace World {

std::vector<Ref<Object>> Roots() {
    std::vector<Ref<Object>> roots;
    for (const Lifecycle::Root& root : Lifecycle::Roots()) roots.emplace_back(root.object.get());
    return roots;
}

void Update(double realSeconds) {
    Time::Advance(realSeconds);
    // The limit is 0.045 s, so a frame that comes 0.046 s after the last step still counts.
    isIdleStepDue = Time::Now() - lastIdleStep >= IdleMotion::stepSeconds - stepEarliness;
    if (isIdleStepDue) lastIdleStep = Time::Now();
    // The counter moves only when a quick step is due, so slow steps fall on quick steps 0, 2, 4
    // and so on.
    isSlowIdleStepDue = isIdleStepDue && quickSteps++ % IdleMotion::quickStepsInSlowStep == 0;
    // Must come before the phases below, so that a lead given in one of them holds for the rest of
    // this frame only.
    ledThisFrame.clear();
    Lifecycle::RunUpdates();
    Scheduler::RunDue();
    Lifecycle::RunAnimation();
    Lifecycle::RunLateUpdates();
    Lifecycle::RunStarts();
}

void EndFrame() {
    Scheduler::RunEndOfFrame();
    Lifecycle::DestroyMarked();
    ScreenQueue::Serve();
    Lifecycle::ReleaseDestroyed();
}

Redraw TakeRedrawRequest() {
    // Reading also resets, so each request is answered once.
    return std::exchange(redrawRequest, Redraw::none);
}

void SetFocused(bool focused) {
    Lifecycle::Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void SetPaused(bool paused) {
    Lifecycle::Broadcast([paused](Component& component) { component.OnPause(paused); });
}

// Every component hears OnQuit while all objects still exist. Roots then go from last to first,
// and the list is read anew each time because destroying changes it. The queue is cleared after
// that, to drop whatever was queued meanwhile.
void Quit() {
    Lifecycle::Broadcast([](Component& component) { component.OnQuit(); });
    while (!Lifecycle::Roots().empty()) Lifecycle::Destroy(*Lifecycle::Roots().back().object);
    ScreenQueue::Clear();
    Lifecycle::ReleaseDestroyed();
}

}  // namespace World
}  // namespace engine
