// The benchmarks' allocation counters: every malloc in the process (SDL's own included, and
// operator new, which lands there too), and operator new alone (the engine's C++ allocations).
#pragma once

namespace bench {

long Mallocs();
long NewAllocations();

}  // namespace bench
