#pragma once

#include <chrono>
#include <thread>

#include "platform/runtime/EventLoop.h"

namespace testsupport {

// Turns the loop until `done()` holds or `limit` of real time has passed (for work
// that waits on real sockets). Answers whether `done()` held.
template <class Done>
bool turnUntil(platform::runtime::EventLoop& loop, Done done,
               std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        loop.turn();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

}  // namespace testsupport
