#pragma once

#include <memory>

#include "game/view/screen/content/IScreenContent.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Sprite.h"

namespace game {

class ScaleType;
class SnapshotImage;

// A scrolling container that holds a location's artwork in a content root, scales the
// root to the container by its scale type (capped at 1) whenever a clip is added or
// the container's size changes, and centres the root while its unscaled size is
// smaller than the container. It sends APPLY_SCALE after every scaling. Its scrolls
// run on the game's juggler.
class ScreenContent : public platform::controls::ScrollContainer, public IScreenContent {
public:
    static constexpr const char* APPLY_SCALE = "applyScale";
    static constexpr float SUBSTRATE_BLUR_X = 10;
    static constexpr float SUBSTRATE_BLUR_Y = 5;
    static constexpr float SUBSTRATE_RESOLUTION = 0.5f;

    // With `toScroll`, both directions always scroll and the edges are not elastic.
    explicit ScreenContent(bool toScroll = true);
    ~ScreenContent() override;

    // The content root (the scroll container's own content holds it).
    const std::shared_ptr<platform::display::Sprite>& content() const { return _content; }
    // Adds the object on top of the root, scales and places the root, then sends CHANGE.
    void addClip(const std::shared_ptr<platform::display::DisplayObject>& clip);

    // A new size scales and places the root again; the same size does nothing.
    void setWidth(float value) override;
    void setHeight(float value) override;

    const ScaleType& scaleType() const override { return *_scaleType; }
    // Applied at the next size change or clip.
    void setScaleType(const ScaleType& type) override { _scaleType = &type; }
    ContentReadySignal& contentReady() override { return _contentReady; }

    // The root's bounds in its own space, before its scale.
    float contentBoundsWidth();
    float contentBoundsHeight();
    int maxHorizontalScroll() { return static_cast<int>(maxHorizontalScrollPosition()); }
    int maxVerticalScroll() { return static_cast<int>(maxVerticalScrollPosition()); }

    // A blurred picture of `background` behind everything: drawn once, the size of the
    // view port, into a texture that is blurred at half resolution.
    void addSubstrate(const std::shared_ptr<platform::display::DisplayObject>& background);
    // None without a substrate.
    const std::shared_ptr<SnapshotImage>& substrate() const { return _substrate; }

    // Removes the root, the substrate with its texture and the ready signal's listeners,
    // then disposes the container.
    void dispose() override;

protected:
    // Scales and places the root to the container, then sends APPLY_SCALE.
    virtual void applyScale();
    // The root is measured in its own space and its extent taken through its transform
    // once, rather than every picture of it through both transforms.
    platform::controls::LayoutBoundsResult layoutContent(
        const platform::controls::ViewPortBounds& bounds) override;

private:
    std::shared_ptr<platform::display::Sprite> _content;
    const ScaleType* _scaleType;
    ContentReadySignal _contentReady;
    std::shared_ptr<SnapshotImage> _substrate;
};

}  // namespace game
