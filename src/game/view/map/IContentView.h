#pragma once

namespace game {

// A map's content: the scroll limits it derives from its background and the zoom it was
// last told.
class IContentView {
public:
    virtual ~IContentView() = default;
    virtual int maxHorizontalScroll() = 0;
    virtual int maxVerticalScroll() = 0;
    virtual void unscaleChildren(double zoom, double maxZoom) = 0;
};

}  // namespace game
