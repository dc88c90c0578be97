#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/render/ClipStack.h"
#include "platform/render/Painter.h"

namespace platform::render {

class GlesPainter;

// A texture of the GL ES painter; a render target also owns a framebuffer with a
// depth/stencil buffer (the stencil serves masks). The GL names go back to the
// painter when the last owner lets go, so that a batch still using the texture is
// drawn first; once the painter is gone there is nothing left to free.
class GlesTexture final : public GpuTexture {
public:
    GlesTexture(GlesPainter& owner, core::Liveness::Watch alive, int width, int height, unsigned texture,
                unsigned framebuffer, unsigned stencilBuffer, int mipLevels = 1);
    ~GlesTexture() override;
    GlesTexture(const GlesTexture&) = delete;
    GlesTexture& operator=(const GlesTexture&) = delete;

    int width() const override { return _width; }
    int height() const override { return _height; }
    bool isRenderTarget() const override { return _framebuffer != 0; }
    int mipLevels() const override { return _mipLevels; }
    bool mipmapped() const { return _mipLevels > 1; }

    bool belongsTo(const GlesPainter& painter) const { return _owner == &painter; }
    unsigned textureId() const { return _texture; }
    unsigned framebufferId() const { return _framebuffer; }
    unsigned stencilBufferId() const { return _stencilBuffer; }

    // The filter the texture is set to; the painter changes it only when a draw asks
    // for the other one.
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing) { _smoothing = smoothing; }

    // A render target's own clips: switching to another target and back keeps them.
    ClipStack& clips() { return _clips; }
    // Its stencil masks, innermost last, each the function that draws it.
    std::vector<std::function<void()>>& masks() { return _masks; }

private:
    GlesPainter* _owner;
    core::Liveness::Watch _painterAlive;
    int _width;
    int _height;
    unsigned _texture;
    unsigned _framebuffer;
    unsigned _stencilBuffer;
    int _mipLevels;
    bool _smoothing = true;
    ClipStack _clips;
    std::vector<std::function<void()>> _masks;
};

}  // namespace platform::render
