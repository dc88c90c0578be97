/*
 * Looks up the named pieces of the anomaly window's clip. A getter finds its child by name when it
 * is called and stores no pointer here: panel() gives one of the three panels, and part() goes
 * from there to the piece inside it. A missing panel or a piece of another type comes back as
 * null, so callers test the pointer before they use it.
 */
#include "game/view/windows/anomaly/AnomalyWindowView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

AnomalyWindowView::AnomalyWindowView(std::string action, std::shared_ptr<PlayRoomProfile> roomProfile)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _action(std::move(action)),
      _roomProfile(std::move(roomProfile)) {}

// Defined in this source file, so only the getters below can instantiate it.
template <class T>
T* AnomalyWindowView::part(const std::string& panelName, const std::string& name) const {
    const DisplayObjectContainer* holder = panel(panelName);
    return holder ? dynamic_cast<T*>(holder->getChildByName(name)) : nullptr;
}

DisplayObjectContainer* AnomalyWindowView::panel(const std::string& name) const {
    return clipChild<DisplayObjectContainer>(name);
}

UITextField* AnomalyWindowView::selectTitle() const {
    return part<UITextField>(SELECT, "title_txt");
}

// The index is 1-based and unchecked: 1 asks for "anomaly_1", and SLOTS is the last one.
DisplayObjectContainer* AnomalyWindowView::slotHolder(int index) const {
    return part<DisplayObjectContainer>(SELECT, "anomaly_" + std::to_string(index));
}

UIButton* AnomalyWindowView::button(const std::string& panelName, const std::string& name) const {
    return part<UIButton>(panelName, name);
}

DisplayObject* AnomalyWindowView::check(const std::string& panelName, const std::string& name) const {
    const auto* holder = part<DisplayObjectContainer>(panelName, "check");
    return holder ? holder->getChildByName(name) : nullptr;
}

UIImage* AnomalyWindowView::itemImage(const std::string& panelName) const {
    return part<UIImage>(panelName, "image");
}

// The field is named after its panel: "summon" leads to "summon_txt".
UITextField* AnomalyWindowView::itemText(const std::string& panelName) const {
    return part<UITextField>(panelName, panelName + "_txt");
}

// Goes one level deeper than itemImage(): this "image" sits inside the panel's "anomaly" holder.
UIImage* AnomalyWindowView::anomalyImage(const std::string& panelName) const {
    const auto* holder = part<DisplayObjectContainer>(panelName, "anomaly");
    return holder ? dynamic_cast<UIImage*>(holder->getChildByName("image")) : nullptr;
}

}  // namespace game
