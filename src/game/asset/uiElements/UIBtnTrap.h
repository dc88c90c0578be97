#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UISkinnedLabelButton.h"
#include "platform/mvc/Signal.h"

namespace game {

// The trap button of the windows ("ui_type" "btn_trap"), skinned by "btn_trap_shadow"
// when its element's "shadow" is "true", else by "btn_trap_no_shadow". A skin without
// "_disable" shows "_out" while disabled.
class UIBtnTrap : public UISkinnedLabelButton {
public:
    using ClickSignal = platform::mvc::Signal<UIBtnTrap*>;

    void declareUIMembers(UIMemberTable& table) const override;

    ClickSignal& onClick() { return _onClick; }

    // Centres the caption across the "bounds" rectangle.
    void setLabelToCenter();

protected:
    std::string skinName() const override;
    void registerSkinStates() override;
    void emitClick() override { _onClick.dispatch(this); }
    void removeClickListeners() override { _onClick.removeAll(); }

private:
    ClickSignal _onClick;
};

}  // namespace game
