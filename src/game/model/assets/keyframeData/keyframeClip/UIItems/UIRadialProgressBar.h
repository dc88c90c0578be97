#pragma once

#include <memory>
#include <string>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"
#include "game/utils/IViewAddedRemoved.h"
#include "platform/display/EventDispatcher.h"

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
class FragmentFilter;
class Image;
}  // namespace platform::display

namespace game {
class CompositionSprite;
class KeyframeViewParts;
}  // namespace game

namespace game::keyframeData {

// A round progress bar of the older UI-item layer: the child clip is wrapped in place;
// a copy of its picture "mask" (the clip's own stays hidden) lies under its marker
// "radial_marker", multiplied onto what is below. While on the stage the copy is drawn
// through a radial mask that shows progress ÷ max (0 for a max of 0). A clip without
// either picture fails.
class UIRadialProgressBar : public KeyframeUIItem, public IViewAddedRemoved {
public:
    UIRadialProgressBar(std::shared_ptr<platform::display::DisplayObjectContainer> clip,
                        std::shared_ptr<const KeyframeViewParts> parts);

    const KeyframeClipItemType& uiType() const override;

    double progress() const { return _progress; }
    void setProgress(double value);
    double max() const { return _max; }
    void setMax(double value);

    const std::shared_ptr<platform::display::FragmentFilter>& filter() const { return _filter; }
    const std::shared_ptr<platform::display::Image>& maskImage() const { return _image; }
    const std::shared_ptr<platform::display::Image>& marker() const { return _marker; }
    const std::shared_ptr<CompositionSprite>& wrapper() const { return _wrapper; }
    // The copy takes the filter on the stage; off it, the filter is released and taken off.
    void viewAdded() override;
    void viewRemoved() override;

    std::string uiName() const;
    std::string name() const override { return uiName(); }
    platform::display::DisplayObject* displayObject() const override;
    // Disposes the wrapper.
    void destroy() override;

private:
    void show();

    std::shared_ptr<platform::display::DisplayObjectContainer> _clip;
    std::shared_ptr<const KeyframeViewParts> _parts;
    std::shared_ptr<CompositionSprite> _wrapper;
    std::shared_ptr<platform::display::Image> _marker;
    std::shared_ptr<platform::display::Image> _mask;
    std::shared_ptr<platform::display::Image> _image;
    std::shared_ptr<platform::display::FragmentFilter> _filter;
    double _max = 1;
    double _progress = 0;
    platform::display::ScopedEventListener _added;
    platform::display::ScopedEventListener _removed;
};

}  // namespace game::keyframeData
