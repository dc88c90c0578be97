#pragma once

#include <memory>

#include "game/asset/xmlui/ITextureLoader.h"
#include "platform/core/Liveness.h"
#include "platform/display/AsyncImageDecoder.h"

namespace game {

// A PNG texture, decoded on a later turn of the loop; clears itself after either outcome.
class PngTextureLoader : public ITextureLoader {
public:
    explicit PngTextureLoader(std::shared_ptr<platform::runtime::EventLoop> loop);

    void load(std::vector<uint8_t> bytes) override;
    void clear() override;
    CompleteSignal& completeSignal() override { return _complete; }
    ErrorSignal& errorSignal() override { return _error; }

private:
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::unique_ptr<platform::display::AsyncImageDecoder> _decoder;
    CompleteSignal _complete;
    ErrorSignal _error;
    platform::core::Liveness _liveness;
};

// A texture of compressed GPU texture data (ATF). The display list has no decoder for
// that container, so every load is refused on the error signal at once.
class AtfTextureLoader : public ITextureLoader {
public:
    static inline const std::string REFUSED =
        "ATF texture data cannot be decoded: the display list takes PNG textures only";

    void load(std::vector<uint8_t> bytes) override;
    void clear() override;
    CompleteSignal& completeSignal() override { return _complete; }
    ErrorSignal& errorSignal() override { return _error; }

private:
    CompleteSignal _complete;
    ErrorSignal _error;
};

}  // namespace game
