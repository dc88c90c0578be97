/*
 * Runs the decoding as a zero-delay timer on the event loop; the timer's closure holds `this`, so
 * the destructor has to cancel it.
 */
#include "platform/display/AsyncImageDecoder.h"

#include "platform/core/Error.h"

namespace platform::display {

AsyncImageDecoder::AsyncImageDecoder(std::shared_ptr<runtime::EventLoop> loop) : _loop(std::move(loop)) {}

AsyncImageDecoder::~AsyncImageDecoder() {
    cancel();
}

void AsyncImageDecoder::decode(std::vector<uint8_t> bytes, std::string sourceName, Complete complete,
                               Failed failed) {
    cancel();
    _pending = _loop->setTimeout(
        [this, bytes = std::move(bytes), sourceName = std::move(sourceName), complete = std::move(complete),
         failed = std::move(failed)] {
            // Cleared first, so that a callback sees busy() as false and can start another
            // decode().
            _pending = 0;
            std::shared_ptr<Texture> texture;
            try {
                texture = Texture::fromImageBytes(bytes, 1, sourceName);
            } catch (const core::Error& e) {
                failed(e.message());
                return;
            }
            // Outside the try block, so an Error thrown by `complete` is not reported through
            // `failed`.
            complete(std::move(texture));
        },
        0);
}

void AsyncImageDecoder::cancel() {
    if (_pending) _loop->cancel(_pending);
    _pending = 0;
}

}  // namespace platform::display
