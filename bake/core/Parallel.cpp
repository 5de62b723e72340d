/*
 * Spreads numbered work over threads that each take the next free index from a shared counter.
 */
#include "core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

int JobLimit() {
    const char* setting = std::getenv("QUENBY_BAKE_JOBS");
    const int asked = setting ? std::atoi(setting) : 0;
    return asked > 0 ? asked : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // An exception that left a thread would end the program. Each index has its own
                // place, so no lock is needed.
                failures[index] = std::current_exception();
            }
        }
    };

    // The caller works too: 3 items under a limit of 8 start 2 threads.
    std::vector<std::jthread> threads;
    while (threads.size() + 1 < std::min<size_t>(count, JobLimit())) threads.emplace_back(drain);
    drain();
    // This joins the threads, so the failures are complete when read.
    threads.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace bake
