#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// How much may run at once: QUENBY_BAKE_JOBS, or else the number of cores.
int JobLimit();

/// Calls `work` with every index below `count`, on several threads. Once all have run, throws the failure
/// of the lowest index, if any.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake
