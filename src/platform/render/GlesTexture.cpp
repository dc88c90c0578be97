#include "platform/render/GlesTexture.h"

#include "platform/render/GlesPainter.h"

namespace platform::render {

GlesTexture::GlesTexture(GlesPainter& owner, std::weak_ptr<GlesPainter*> alive, int width, int height,
                         unsigned texture, unsigned framebuffer, unsigned stencilBuffer)
    : _owner(&owner),
      _alive(std::move(alive)),
      _width(width),
      _height(height),
      _texture(texture),
      _framebuffer(framebuffer),
      _stencilBuffer(stencilBuffer) {}

GlesTexture::~GlesTexture() {
    if (auto painter = _alive.lock()) (*painter)->releaseTexture(*this);
}

}  // namespace platform::render
