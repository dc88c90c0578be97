#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FragmentFilter.h"

namespace platform::display {

// A container whose children show only where its pixel mask is opaque, and as much as
// it is: half-transparent mask pixels let half of the content through (unlike a
// stencil mask, which is all or nothing). The mask lies in the container's space by its
// own transform, and is drawn only as the mask (with its own filter), shown or hidden. Content and mask are
// drawn again every frame, so either may move or animate; a still container draws the
// masked result again only after its mask has been set (the same mask again too) or its
// stillness set, or when it is drawn under another transform than last time, and otherwise
// shows the result it made last. Without a mask the children are drawn as in
// any container. Touches reach children only inside the mask's bounds.
class PixelMaskContainer : public DisplayObjectContainer {
public:
    const std::shared_ptr<DisplayObject>& pixelMask() const { return _pixelMask; }
    void setPixelMask(std::shared_ptr<DisplayObject> mask);

    bool still() const { return _still; }
    void setStill(bool value);
    // How many times the masked result was drawn.
    uint64_t maskRedraws() const { return _maskRedraws; }

    DisplayObject* hitTest(Point local) override;
    void render(RenderContext& context) override;
    void dispose() override;

private:
    std::shared_ptr<DisplayObject> _pixelMask;
    FilterTarget _content;
    FilterTarget _mask;
    bool _warnedSize = false;
    bool _still = false;
    // The result in _content is that of the mask last set, over this area, by this painter.
    bool _resultValid = false;
    int _resultLeft = 0, _resultTop = 0, _resultWidth = 0, _resultHeight = 0;
    Matrix _resultMatrix;
    const render::Painter* _resultPainter = nullptr;
    uint64_t _maskRedraws = 0;
};

}  // namespace platform::display
