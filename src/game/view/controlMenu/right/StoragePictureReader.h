#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Liveness.h"

namespace platform::display {
class AsyncImageDecoder;
class Texture;
}  // namespace platform::display
namespace platform::runtime {
class AsyncFileReader;
class EventLoop;
}  // namespace platform::runtime

namespace game {

// Reads a picture of the storage folder ("app-storage:/" + its path) and decodes it off
// the frame. A picture that cannot be read or decoded is logged with the owner's name; no
// callback comes once the reader is gone.
class StoragePictureReader {
public:
    using Loaded = std::function<void(const std::shared_ptr<platform::display::Texture>&)>;

    // `owner` names the icon in the log ("buff icon", "offer icon").
    StoragePictureReader(std::shared_ptr<platform::runtime::EventLoop> loop, std::string owner);
    ~StoragePictureReader();

    void read(const std::string& path, Loaded loaded);
    // Stops a read or a decoding under way; nothing is called back afterwards.
    void cancel();

private:
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::string _owner;
    std::unique_ptr<platform::runtime::AsyncFileReader> _reader;
    std::unique_ptr<platform::display::AsyncImageDecoder> _decoder;
    platform::core::Liveness _life;
};

}  // namespace game
