/*
 * Chains an asynchronous file read to an asynchronous decode, both on the given event loop. The
 * callbacks are wrapped by the liveness guard, which cancel renews to silence whatever is still
 * under way.
 */
#include "game/view/controlMenu/right/StoragePictureReader.h"

#include <filesystem>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/AsyncImageDecoder.h"
#include "platform/display/Texture.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/AsyncFileReader.h"
#include "platform/runtime/EventLoop.h"

namespace game {

StoragePictureReader::StoragePictureReader(std::shared_ptr<platform::runtime::EventLoop> loop,
                                           std::string owner)
    : _loop(std::move(loop)), _owner(std::move(owner)) {}

StoragePictureReader::~StoragePictureReader() = default;

void StoragePictureReader::read(const std::string& path, Loaded loaded) {
    const std::string address = "app-storage:/" + path;
    const auto file = platform::runtime::ApplicationFolders::current().resolve(address);
    _reader = std::make_unique<platform::runtime::AsyncFileReader>(*_loop);
    _decoder = std::make_unique<platform::display::AsyncImageDecoder>(_loop);
    const auto failed = _life.guard([owner = _owner, address](const std::string& message) {
        platform::core::Log::error(owner + ": " + address + " does not load: " + message);
    });
    // An address that does not resolve is opened as an empty path instead of ending the read here.
    _reader->open(
        file.value_or(std::filesystem::path()),
        {nullptr,
         _life.guard([this, failed, address, loaded = std::move(loaded)](std::vector<uint8_t> bytes) {
             // The caller's callback gets a guard of its own, so a cancel during the decoding
             // still drops the picture.
             _decoder->decode(std::move(bytes), address, _life.guard(loaded), failed);
         }),
         failed});
}

void StoragePictureReader::cancel() {
    // Renewed first, so that a callback set off by the close or the cancel below already finds its
    // guard expired.
    _life.renew();
    if (_reader) _reader->close();
    if (_decoder) _decoder->cancel();
}

}  // namespace game
