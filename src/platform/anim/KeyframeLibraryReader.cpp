/*
 * Puts the unpacking of a library off to a zero-delay timer and reports the result through a
 * signal. _pending holds the timer's handle, with 0 for none, and so keeps at most one read
 * waiting.
 */
#include "platform/anim/KeyframeLibraryReader.h"

#include "platform/core/Error.h"

namespace platform::anim {

KeyframeLibraryReader::KeyframeLibraryReader(runtime::EventLoop& loop) : _loop(loop) {}

KeyframeLibraryReader::~KeyframeLibraryReader() {
    cancel();
}

void KeyframeLibraryReader::cancel() {
    if (_pending) _loop.cancel(_pending);
    _pending = 0;
}

void KeyframeLibraryReader::read(std::vector<uint8_t> bytes, std::string sourceName) {
    cancel();
    // The callback's captures are const, but the vector behind the pointer is not, so its bytes
    // can be moved into the pack.
    auto data = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    _pending = _loop.setTimeout(
        [this, data, sourceName = std::move(sourceName)] {
            // Cleared before the signals go out, so a listener sees reading() as false and may
            // start another read.
            _pending = 0;
            std::shared_ptr<KeyframeAnimLibrary> library;
            std::string error;
            try {
                library =
                    std::make_shared<KeyframeAnimLibrary>(AnimationPack::read(std::move(*data), sourceName));
            } catch (const core::Error& e) {
                error = e.message();
            }
            // Sent outside the try, so a listener's own failure is not taken for the pack's.
            if (library)
                loaded.dispatch(library);
            else
                failed.dispatch(error);
        },
        0);
}

}  // namespace platform::anim
