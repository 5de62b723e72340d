/*
 * Makes waits, and steps a routine together with the chain of routines it awaits.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace engine {

Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, Time::Now() + seconds, Time::Frame()};
}

Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, Time::RealNow() + seconds, Time::Frame()};
}

Wait NextFrame() {
    // Its time has already come, but a timed wait cannot end in the frame stored in `since`, so it
    // ends in the next one.
    return RealSeconds(0);
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

bool Routine::Step() {
    promise_type& promise = handle.promise();
    while (true) {
        if (promise.inner && !promise.inner->Step()) return false;
        promise.inner = nullptr;
        handle.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
        if (handle.done()) return true;
        // A newly awaited inner routine is stepped by the next turn of the loop, in this same
        // frame.
        if (!promise.inner) return false;
    }
}

const Wait& Routine::Waiting() const {
    const promise_type& promise = handle.promise();
    return promise.inner ? promise.inner->Waiting() : promise.wait;
}

}  // namespace engine
