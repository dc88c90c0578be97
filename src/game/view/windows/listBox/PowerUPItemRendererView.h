#pragma once

#include <cstdint>
#include <memory>

#include "game/view/utils/IUIControlViewOLD.h"
#include "platform/controls/IListItemRenderer.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class FragmentFilter;
}

namespace game {

class IItemInfo;
class IUsableItem;
class KeyframeClip;
namespace keyframeData {
class UIImage;
class UITextField;
}  // namespace keyframeData

// One entry of the room's power-up list: the item's picture and the number the player
// owns, drawn from a clip of the older UI-item layer that its mediator hands over. The
// entry is an item info that is also a usable item; it shows once both it and the clip
// are there.
class PowerUPItemRendererView : public platform::display::Sprite,
                                public platform::controls::IListItemRenderer,
                                public IUIControlViewOLD {
public:
    // The size the renderer claims until its clip has come.
    static constexpr float UNSIZED = 2147483647.0f;
    static constexpr const char* AMOUNT = "tf_amount";
    static constexpr const char* IMAGE = "image";
    static constexpr const char* REMAINING_TIME = "tf_remaining_time";

    using ChangeSignal = platform::mvc::Signal<>;

    // Keeps the clip and its three items, hides the remaining time, shows the clip's
    // movie, takes its size and shows the entry.
    void setControlClip(std::shared_ptr<KeyframeClip> clip) override;
    // Keeps the entry, fires the data signal and shows the entry.
    void setData(const platform::controls::ListItem& data) override;

    void showAmount(int32_t amount);
    // Shows "mm:ss" (the minutes within the hour) for a time above 0; hides it otherwise.
    void showRemainingTime(double milliseconds);
    // The image's filter is replaced; the one it had is let go with its cached output.
    void addFilter(std::shared_ptr<platform::display::FragmentFilter> filter);

    float width() override;
    float height() override;

    ChangeSignal& dataChangedSignal() { return _dataChanged; }
    // Sent by the mediator once the clip has been set.
    ChangeSignal& readySignal() { return _ready; }

    const std::shared_ptr<KeyframeClip>& clip() const { return _clip; }
    const std::shared_ptr<keyframeData::UITextField>& amountField() const { return _amount; }
    const std::shared_ptr<keyframeData::UIImage>& image() const { return _image; }
    const std::shared_ptr<keyframeData::UITextField>& remainingTimeField() const { return _remainingTime; }
    // The entry's item, when the entry is one.
    std::shared_ptr<IItemInfo> itemInfo() const;

private:
    void showData();

    std::shared_ptr<KeyframeClip> _clip;
    std::shared_ptr<keyframeData::UITextField> _amount;
    std::shared_ptr<keyframeData::UIImage> _image;
    std::shared_ptr<keyframeData::UITextField> _remainingTime;
    ChangeSignal _dataChanged;
    ChangeSignal _ready;
};

}  // namespace game
