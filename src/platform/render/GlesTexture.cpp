/*
 * Takes ownership of GL names made elsewhere and, on destruction, hands them back to the painter
 * that made them, without making a GL call itself.
 */
#include "platform/render/GlesTexture.h"

#include <utility>

#include "platform/render/GlesPainter.h"

namespace platform::render {

GlesTexture::GlesTexture(GlesPainter& owner, core::Liveness::Watch alive, int width, int height,
                         unsigned texture, unsigned framebuffer, unsigned stencilBuffer, int mipLevels)
    : _owner(&owner),
      _painterAlive(std::move(alive)),
      _width(width),
      _height(height),
      _texture(texture),
      _framebuffer(framebuffer),
      _stencilBuffer(stencilBuffer),
      _mipLevels(mipLevels) {}

GlesTexture::~GlesTexture() {
    // _owner is a plain pointer, so it may be followed only while the watch reports the painter
    // alive.
    if (_painterAlive) _owner->releaseTexture(*this);
}

}  // namespace platform::render
