#pragma once

#include <memory>

#include "platform/display/PixelHitArea.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform::display {

// A quad that shows a texture, tinted by its colour (white: unchanged).
class Image : public Quad {
public:
    // Sized to the texture's frame. A null texture draws nothing.
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // Swaps the picture and keeps the current size; see readjustSize.
    void setTexture(std::shared_ptr<Texture> texture);
    // Takes the texture's size again.
    void readjustSize();
    using Quad::readjustSize;  // to a size of one's own
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool value);

    // With a pixel hit area only drawn pixels are hit; the area is stretched over the
    // image's size.
    const std::shared_ptr<PixelHitArea>& pixelHitArea() const { return _hitArea; }
    void setPixelHitArea(std::shared_ptr<PixelHitArea> area) { _hitArea = std::move(area); }

    DisplayObject* hitTest(Point local) override;
    void render(RenderContext& context) override;

    // Where the texture's picture lies in the image's space: the frame's trimmed margins
    // left out, stretched with the image. Empty without a texture.
    Rect contentRect() const;
    // The quad of the picture: corners, colour and texture coordinates, for `context`.
    void fillQuad(const RenderContext& context, render::QuadDraw& quad) const;

private:
    std::shared_ptr<Texture> _texture;
    std::shared_ptr<PixelHitArea> _hitArea;
    bool _smoothing = true;
};

}  // namespace platform::display
