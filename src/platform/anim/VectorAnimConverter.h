#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/VectorAnimBundle.h"
#include "platform/display/EventDispatcher.h"
#include "platform/runtime/EventLoop.h"

namespace platform::anim {

// Converts the bytes of a vector-animation zip into a bundle of timelines on a later
// turn of the loop. When it is done it dispatches "complete" with the bundle ready; when
// the zip cannot be read it dispatches "failed" instead and stays in the failed state
// with the reason, so whoever waits for the bundle can see that none will come.
class VectorAnimConverter : public display::EventDispatcher {
public:
    static constexpr const char* FAILED = "failed";
    enum class State { Idle, Converting, Complete, Failed, Disposed };

    explicit VectorAnimConverter(runtime::EventLoop& loop);
    ~VectorAnimConverter() override;

    // Starts the conversion; a conversion still running is cancelled first. Fails with a
    // core::Error on a disposed converter.
    void convert(std::vector<uint8_t> bytes, std::string sourceName = "vector animation");
    State state() const { return _state; }
    // The reason of the failure, or empty.
    const std::string& error() const { return _error; }
    // The bundle once complete, else null.
    const std::shared_ptr<VectorAnimBundle>& bundle() const { return _bundle; }

    // Cancels a running conversion, drops the listeners and forgets the bundle (whose
    // owner disposes it).
    void dispose();

private:
    void cancel();

    runtime::EventLoop& _loop;
    runtime::EventLoop::Handle _pending = 0;
    State _state = State::Idle;
    std::string _error;
    std::shared_ptr<VectorAnimBundle> _bundle;
};

}  // namespace platform::anim
