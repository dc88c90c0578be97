#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FragmentFilter.h"

namespace platform::display {

// A container whose children show only where its pixel mask is opaque, and as much as
// it is: half-transparent mask pixels let half of the content through (unlike a
// stencil mask, which is all or nothing). The mask lies in the container's space by its
// own transform, and is drawn only as the mask (with its own filter), shown or hidden. Content and mask are
// drawn again every frame, so either may move or animate. Without a mask the children
// are drawn as in any container. Touches reach children only inside the mask's bounds.
class PixelMaskContainer : public DisplayObjectContainer {
public:
    const std::shared_ptr<DisplayObject>& pixelMask() const { return _pixelMask; }
    void setPixelMask(std::shared_ptr<DisplayObject> mask);

    DisplayObject* hitTest(Point local) override;
    void render(RenderContext& context) override;
    void dispose() override;

private:
    std::shared_ptr<DisplayObject> _pixelMask;
    FilterTarget _content;
    FilterTarget _mask;
    bool _warnedSize = false;
};

}  // namespace platform::display
