#pragma once

#include <memory>
#include <string>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"
#include "platform/core/Liveness.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
class Tween;
}  // namespace platform::display

namespace game {
class KeyframeElement;
}

namespace game::keyframeData {

// A panel of the older UI-item layer that folds to the rectangle "folding_min" of its
// element's library item and unfolds to "folding_max": its clip is shown through a
// mask of the current size, and its background "folding_bg" (when there is one) takes
// that size. Each change glides the width there over 0.25 seconds, from wherever the
// last change had got to; `onFolded` reports the change when it begins. An element
// without both rectangles fails the clip.
class UIFoldingPanel : public KeyframeUIItem {
public:
    using FoldedSignal = platform::mvc::Signal<UIFoldingPanel*>;
    static constexpr double FOLD_TIME = 0.25;

    UIFoldingPanel(std::shared_ptr<platform::display::DisplayObjectContainer> clip,
                   std::shared_ptr<KeyframeElement> element);
    ~UIFoldingPanel() override;

    void declareUIMembers(UIMemberTable& table) const override;
    const KeyframeClipItemType& uiType() const override;

    bool folded() const { return _folded; }
    // A new value is reported at once, then shown by a new glide that replaces a running one.
    void setFolded(bool value);
    void toggle() { setFolded(!_folded); }
    FoldedSignal& onFolded() { return _onFolded; }

    float width() const { return _size.width; }
    float height() const { return _size.height; }
    const platform::display::Rect& foldingMin() const { return _min; }
    const platform::display::Rect& foldingMax() const { return _max; }

    std::string name() const override;
    platform::display::DisplayObject* displayObject() const override;
    // Stops the glide, disposes the background, drops the references and every listener of onFolded.
    void destroy() override;

private:
    void showSize();
    void stopTween();

    std::shared_ptr<platform::display::DisplayObjectContainer> _clip;
    std::shared_ptr<KeyframeElement> _element;
    bool _folded = true;
    platform::display::Rect _min;
    platform::display::Rect _max;
    std::shared_ptr<platform::display::DisplayObject> _background;
    platform::display::Rect _size;
    std::shared_ptr<platform::display::Tween> _tween;
    FoldedSignal _onFolded;
    platform::core::Liveness _alive;
};

}  // namespace game::keyframeData
