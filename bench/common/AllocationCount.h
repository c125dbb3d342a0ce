#pragma once

#include <cstddef>

// How many times operator new has run in this process so far. Linking the
// `bench_allocation_count` library replaces the global allocation functions
// with counting ones, so a benchmark can show its timed loop allocates nothing.
std::size_t allocation_count();
