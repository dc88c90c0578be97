/*
 * Finds the parts of the result window by name in its clip and switches between the won and the
 * lost outcome. No part is cached: every accessor searches again, so callers get a raw pointer to
 * use at once and must be ready for null. The drop row is different, since it is handed in from
 * outside and held here until dispose.
 */
#include "game/view/windows/room/RoomCompleteWindowView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "platform/controls/LayoutGroup.h"

namespace game {

RoomCompleteWindowView::RoomCompleteWindowView(std::shared_ptr<PlayRoomCompleteParams> params)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>()), _params(std::move(params)) {}

platform::display::DisplayObjectContainer* RoomCompleteWindowView::panel(bool success) const {
    return clipChild<platform::display::DisplayObjectContainer>(success ? WIN_PANEL : LOSE_PANEL);
}

void RoomCompleteWindowView::showPanel(bool success) {
    // Each of the four parts is checked on its own, so one that is missing does not keep the
    // others from being switched. The buttons need their own switch because hiding a panel does
    // not hide them.
    if (auto* shown = panel(success)) shown->setVisible(true);
    if (auto* hidden = panel(!success)) hidden->setVisible(false);
    if (auto* ok = okButton()) ok->setVisible(success);
    if (auto* next = continueButton()) next->setVisible(!success);
}

// Index 3 looks up "slot3". The index is not range-checked: a number without a matching child, or
// a child that is no container, gives null.
platform::display::DisplayObjectContainer* RoomCompleteWindowView::starSlot(bool success, int index) const {
    auto* stars = panelChild<platform::display::DisplayObjectContainer>(success, "stars_panel");
    return stars ? dynamic_cast<platform::display::DisplayObjectContainer*>(
                       stars->getChildByName("slot" + std::to_string(index)))
                 : nullptr;
}

UITextField* RoomCompleteWindowView::panelText(bool success, const std::string& name) const {
    return panelChild<UITextField>(success, name);
}

// The buttons lie on the window itself, over their panels, so that the window binds them.
UIButton* RoomCompleteWindowView::okButton() const {
    return clipChild<UIButton>("btn_ok");
}

UIButton* RoomCompleteWindowView::continueButton() const {
    return clipChild<UIButton>("btn_continue");
}

platform::display::DisplayObject* RoomCompleteWindowView::characterPanel() const {
    return clipChild<platform::display::DisplayObject>("character_panel");
}

platform::display::DisplayObjectContainer* RoomCompleteWindowView::waveHolder() const {
    return clipChild<platform::display::DisplayObjectContainer>("wave_animation");
}

// Returns a fresh list that shares ownership of the entries, so a caller can go through it while
// the row itself changes. Without a row, as on a lost play, the list is empty.
std::vector<std::shared_ptr<platform::display::DisplayObject>> RoomCompleteWindowView::dropEntries() const {
    std::vector<std::shared_ptr<platform::display::DisplayObject>> entries;
    if (_dropRow)
        for (int i = 0; i < _dropRow->numChildren(); ++i) entries.push_back(_dropRow->getChildAt(i));
    return entries;
}

// After this the parameters are null and the drop entries are empty, so nothing should read them
// from the view any more.
void RoomCompleteWindowView::dispose() {
    _dropRow.reset();
    _completeSignal.removeAll();
    _params.reset();
    BaseWindowView::dispose();
}

}  // namespace game
