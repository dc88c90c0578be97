#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class ItemsController;
class PowerUPAsset;
class UITextField;

// A power-up slot of the room's play bar: the item "control_power_up" of the room UI
// pack, one clip of its own, built with the power-up's inventory name and the sound its
// use plays. Given the items controller it shows the number owned in "count_txt" and the
// record's picture in the image control "img", over the slot's background.
class SlotPowerUpView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_room_ui.zip";
    static constexpr const char* ITEM = "control_power_up";

    SlotPowerUpView(std::string type, std::string soundSrc);
    ~SlotPowerUpView() override;

    const std::string& type() const { return _type; }
    const std::string& soundSrc() const { return _soundSrc; }
    std::string tutorTargetId() const { return _type; }

    void setControlClip(std::shared_ptr<UIClip> clip) override;
    void dispose() override;

    // Draws the count and the picture at once.
    void setItemsController(std::shared_ptr<ItemsController> items);
    // None without the items controller or a power-up record of the slot's name.
    std::shared_ptr<PowerUPAsset> asset() const;
    int32_t count() const;
    // "img"; none before the clip. Once read, an image control is no longer disposed with
    // the clip: the picture stays with whoever holds it.
    platform::display::DisplayObject* image() const;
    void updateView();
    void updateCount();

private:
    std::string _type;
    std::string _soundSrc;
    std::shared_ptr<ItemsController> _items;
    platform::display::DisplayObject* _image = nullptr;
    UITextField* _countText = nullptr;
};

}  // namespace game
