#pragma once

#include <memory>

#include "platform/display/Image.h"

namespace platform::display {

// An image cut by its centre rectangle (the scale grid, in the texture's points) into
// nine parts: when it is resized the corners keep their size, the edges stretch along
// their side and the centre both ways. Width and height size the area rather than the
// scale; an area smaller than two corners shrinks the corners alike. A trimmed
// texture's frame counts as the picture.
class NineSliceImage : public Image {
public:
    // A grid not inside the texture fails with std::invalid_argument.
    NineSliceImage(std::shared_ptr<Texture> texture, const Rect& scale9Grid);

    const Rect& scale9Grid() const { return _grid; }
    void setScale9Grid(const Rect& grid);

    void setWidth(float value) override;
    void setHeight(float value) override;
    void render(RenderContext& context) override;

private:
    Rect _grid;
};

}  // namespace platform::display
