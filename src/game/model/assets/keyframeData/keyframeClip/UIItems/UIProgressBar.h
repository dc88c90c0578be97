#pragma once

#include <memory>
#include <string>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/IResizebleUIItem.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"
#include "game/utils/IViewAddedRemoved.h"

namespace platform::controls {
class ProgressBar;
}
namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace game {
class CompositionSprite;
class KeyframeElement;
}  // namespace game

namespace game::keyframeData {

// A progress bar of the older UI-item layer: the child clip is wrapped in place and
// replaced by a progress bar control dressed with the clip's background (the child
// named by "progress_bar_background", else "background") and fill ("progress_bar_fill",
// else "marker"), padded on both sides by the fill's x. Values are shown at once. A
// clip without its background or fill fails.
class UIProgressBar : public KeyframeUIItem, public IResizebleUIItem, public IViewAddedRemoved {
public:
    static constexpr float MIN_WIDTH = 60;

    UIProgressBar(std::shared_ptr<platform::display::DisplayObjectContainer> clip,
                  const std::shared_ptr<KeyframeElement>& element);

    const KeyframeClipItemType& uiType() const override;

    double progress() const { return _progress; }
    void setProgress(double value);
    double max() const { return _max; }
    void setMax(double value);

    // The control takes the width (60 at least) and the clip's first height.
    void resize(float width, float height) override;
    float width() const override;
    float height() const override;

    const std::shared_ptr<platform::controls::ProgressBar>& bar() const { return _bar; }
    const std::shared_ptr<CompositionSprite>& wrapper() const { return _wrapper; }
    void viewAdded() override {}
    void viewRemoved() override {}

    std::string uiName() const;
    std::string name() const override { return uiName(); }
    platform::display::DisplayObject* displayObject() const override;
    // The owner of the clip disposes it.
    void destroy() override {}

private:
    void show();

    std::shared_ptr<platform::display::DisplayObjectContainer> _clip;
    std::shared_ptr<CompositionSprite> _wrapper;
    std::shared_ptr<platform::display::DisplayObject> _background;
    std::shared_ptr<platform::display::DisplayObject> _fill;
    float _startWidth;
    float _startHeight;
    std::shared_ptr<platform::controls::ProgressBar> _bar;
    double _max = 1;
    double _progress = 0;
};

}  // namespace game::keyframeData
