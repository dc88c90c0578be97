#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"
#include "platform/display/Texture.h"

namespace platform::display {

// A display object that shows its Graphics: drawn with cairo into a texture at the
// scale it is shown at, and drawn again only after the graphics change or the scale
// grows past that of the last drawing. It is hit inside its shapes; as a mask (a
// circular one, say) it shows what lies under its filled pixels.
class Shape : public DisplayObject {
public:
    Shape();
    ~Shape() override;

    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    Rect getBounds(const DisplayObject* targetSpace) override;
    DisplayObject* hitTest(Point local) override;
    void render(RenderContext& context) override;
    void dispose() override;

private:
    Graphics _graphics;
    std::shared_ptr<Texture> _texture;
    Rect _textureArea;
    unsigned _drawnVersion = 0;
    float _drawnScale = 0;
};

}  // namespace platform::display
