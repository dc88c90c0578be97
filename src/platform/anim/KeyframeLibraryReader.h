#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::anim {

// Reads a keyframe-animation library from the bytes of its zip on a later turn of the
// loop, and reports either `loaded` with the library or `failed` with the reason; never
// both, and never inside the call to read().
class KeyframeLibraryReader {
public:
    explicit KeyframeLibraryReader(runtime::EventLoop& loop);
    // A read still waiting is cancelled: neither signal is sent.
    ~KeyframeLibraryReader();
    KeyframeLibraryReader(const KeyframeLibraryReader&) = delete;
    KeyframeLibraryReader& operator=(const KeyframeLibraryReader&) = delete;

    mvc::Signal<std::shared_ptr<KeyframeAnimLibrary>> loaded;
    mvc::Signal<std::string> failed;

    // Starts a read; one already waiting is cancelled. `sourceName` names the pack in the
    // failure message.
    void read(std::vector<uint8_t> bytes, std::string sourceName = "keyframe library");
    void cancel();
    bool reading() const { return _pending != 0; }

private:
    runtime::EventLoop& _loop;
    runtime::EventLoop::Handle _pending = 0;
};

}  // namespace platform::anim
