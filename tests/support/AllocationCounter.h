#pragma once

namespace testsupport {

// Counts the heap allocations made through operator new while one is alive, for tests of
// paths that must not allocate (a frame's walk, a clock text formatted every frame).
// Linking the test support library replaces the global operator new; it only counts
// while a counter exists.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // The allocations since construction.
    long count() const;
};

}  // namespace testsupport
