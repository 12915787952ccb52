#pragma once

#include <cstddef>

/// Counts the calls of the global operator new that the calling thread makes while it lives. Threads of the graphics
/// driver are not ours, and do not count.
class AllocationCounter {
public:
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

    std::size_t getCount() const;

private:
    std::size_t before_;
};
