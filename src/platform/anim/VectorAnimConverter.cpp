/*
 * Turns zip bytes into a bundle from a zero-delay timer, so a caller can add its listeners after
 * calling convert. At most one timer is pending, and its handle is 0 when there is none.
 */
#include "platform/anim/VectorAnimConverter.h"

#include "platform/core/Error.h"

namespace platform::anim {

VectorAnimConverter::VectorAnimConverter(runtime::EventLoop& loop) : _loop(loop) {}

VectorAnimConverter::~VectorAnimConverter() {
    // The timer's callback holds a bare this, so it must not outlive the converter.
    cancel();
}

void VectorAnimConverter::cancel() {
    if (_pending) _loop.cancel(_pending);
    _pending = 0;
}

void VectorAnimConverter::convert(std::vector<uint8_t> bytes, std::string sourceName) {
    if (_state == State::Disposed) throw core::Error("VectorAnimConverter: the converter is disposed");
    cancel();
    _state = State::Converting;
    _error.clear();
    _bundle.reset();
    auto data = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    _pending = _loop.setTimeout(
        [this, data, sourceName = std::move(sourceName)] {
            // Cleared before the listeners run, so one that calls convert or dispose does not
            // cancel a timer that has already fired.
            _pending = 0;
            try {
                _bundle =
                    std::make_shared<VectorAnimBundle>(AnimationPack::read(std::move(*data), sourceName));
                _state = State::Complete;
            } catch (const core::Error& e) {
                _error = e.message();
                _state = State::Failed;
            }
            // State, bundle and error are all set by now, so listeners can read them.
            dispatchEventWith(_state == State::Complete ? display::Event::COMPLETE : FAILED, false, _error);
        },
        0);
}

void VectorAnimConverter::dispose() {
    cancel();
    removeEventListeners();
    _bundle.reset();
    _state = State::Disposed;
}

}  // namespace platform::anim
