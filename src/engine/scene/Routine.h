#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };

    Kind kind = Kind::GameTime;
    double until = 0;
    std::uint64_t since = 0;  ///< The frame in which the wait began.

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().wait = *this;
    }
    void await_resume() const {}
};

/// A timed wait ends on the first later frame at or after its time.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
Wait NextFrame();
/// Ends after the frame has been drawn.
Wait EndOfFrame();

/// A coroutine that `Component::StartRoutine` runs. It takes its arguments by value, and may `co_await` a
/// wait or another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        Routine* inner = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs on to the next wait, and answers whether the routine has ended instead.
    bool Step();
    const Wait& Waiting() const;

    bool await_ready() const { return false; }
    void await_suspend(Handle outer) { outer.promise().inner = this; }
    void await_resume() const {}

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace engine
