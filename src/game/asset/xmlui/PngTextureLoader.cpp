/*
 * Two loaders report through the same pair of signals: one hands the bytes to a decoder and
 * answers later, the other answers with an error inside load itself.
 */
#include "game/asset/xmlui/PngTextureLoader.h"

namespace game {

PngTextureLoader::PngTextureLoader(std::shared_ptr<platform::runtime::EventLoop> loop)
    : _loop(std::move(loop)) {}

void PngTextureLoader::load(std::vector<uint8_t> bytes) {
    _decoder = std::make_unique<platform::display::AsyncImageDecoder>(_loop);
    _decoder->decode(
        std::move(bytes), "out.png",
        [this, watch = _liveness.watch()](std::shared_ptr<platform::display::Texture> texture) {
            _complete.dispatch(std::move(texture));
            if (watch) clear();  // a listener may have let go of this loader
        },
        [this, watch = _liveness.watch()](const std::string& message) {
            _error.dispatch(message);
            if (watch) clear();
        });
}

void PngTextureLoader::clear() {
    if (_decoder) _decoder->cancel();
    _decoder.reset();
    _complete.removeAll();
    _error.removeAll();
}

void AtfTextureLoader::load(std::vector<uint8_t>) {
    // Listeners must be attached before load, as this dispatch happens during the call. They stay
    // attached afterwards until clear().
    _error.dispatch(REFUSED);
}

void AtfTextureLoader::clear() {
    _complete.removeAll();
    _error.removeAll();
}

}  // namespace game
