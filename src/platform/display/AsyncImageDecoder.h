#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Texture.h"
#include "platform/runtime/EventLoop.h"

namespace platform::display {

// Decodes PNG or JPEG bytes into a texture (scale 1) on a later turn of the loop, never
// inside the call that asks for it. Exactly one of the two callbacks runs, unless the
// decoding is cancelled or the decoder destroyed first; then neither does.
class AsyncImageDecoder {
public:
    using Complete = std::function<void(std::shared_ptr<Texture>)>;
    using Failed = std::function<void(const std::string& message)>;

    explicit AsyncImageDecoder(std::shared_ptr<runtime::EventLoop> loop);
    ~AsyncImageDecoder();
    AsyncImageDecoder(const AsyncImageDecoder&) = delete;
    AsyncImageDecoder& operator=(const AsyncImageDecoder&) = delete;

    // A decoding already under way is cancelled. `sourceName` names the picture in the
    // failure message.
    void decode(std::vector<uint8_t> bytes, std::string sourceName, Complete complete, Failed failed);
    void cancel();
    bool busy() const { return _pending != 0; }

private:
    std::shared_ptr<runtime::EventLoop> _loop;
    runtime::EventLoop::Handle _pending = 0;
};

}  // namespace platform::display
