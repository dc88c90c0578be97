#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"
#include "platform/render/Painter.h"

namespace platform::display {

class DisplayObject;

// A texture that display objects are drawn into on the GPU, shown by images like any
// other (`texture()`, also as the parent of sub-textures). A persistent one keeps what
// was drawn; one that is not starts empty at every draw (every bundle of draws). The
// sides are in points; the pixels are points times the scale, at most
// min(MAX_SIDE, the painter's limit) each. Draws go through the painter it was made
// with at once, inside a frame or outside one; the painter's current target is kept.
class RenderTexture {
public:
    static constexpr int MAX_SIDE = 4096;

    // Throws core::Error for an impossible size or when the painter cannot make it.
    RenderTexture(render::Painter& painter, float width, float height, bool persistent = true,
                  float scale = 1);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // Null once disposed.
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    float width() const { return _width; }
    float height() const { return _height; }
    float scale() const { return _scale; }
    bool persistent() const { return _persistent; }

    // Draws the object (with its mask, filter and children) through `matrix`, from the
    // object's space to the texture's points; without one, through the object's own
    // transform. `alpha` multiplies the object's own; the object's blend mode applies.
    // Hidden objects are drawn too: the caller chose to draw them.
    void draw(DisplayObject& object, const std::optional<Matrix>& matrix = std::nullopt, float alpha = 1);
    // Runs `drawing`, whose draw() calls go to the GPU as one batch where their states
    // allow; a texture that is not persistent is cleared once, before them.
    void drawBundled(const std::function<void()>& drawing);
    // Every pixel to the colour (0xAARRGGBB, straight alpha; default transparent).
    void clear(uint32_t argb = 0);
    // Frees the GPU texture; images showing it draw nothing, and further draws fail.
    void dispose();
    bool disposed() const { return !_texture; }

private:
    void begin();
    void end();
    render::GpuTexture& target(const char* operation) const;

    render::Painter& _painter;
    float _width;
    float _height;
    float _scale;
    bool _persistent;
    std::shared_ptr<render::GpuTexture> _gpu;
    std::shared_ptr<Texture> _texture;
    render::GpuTexture* _previous = nullptr;
    int _depth = 0;  // draw() inside drawBundled()
};

}  // namespace platform::display
