#pragma once
// Counts every heap allocation of the benchmark executable that links it (global operator
// new is replaced), so a benchmark can prove a steady-state frame allocates nothing.

namespace bench {

// Allocations since the program started.
long heapAllocations();

}  // namespace bench
