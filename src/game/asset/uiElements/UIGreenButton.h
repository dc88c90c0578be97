#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UISkinnedLabelButton.h"
#include "platform/mvc/Signal.h"

namespace game {

// The green button of the windows ("ui_type" "btn_green"), skinned by "btn_green", or
// "btn_green_shadow" when its element's "shadow" is "true", with states "_out", "_over",
// "_down" and "_disable". Beside the caption it has a price field "_price".
class UIGreenButton : public UISkinnedLabelButton {
public:
    using ClickSignal = platform::mvc::Signal<UIGreenButton*>;

    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;
    void declareUIMembers(UIMemberTable& table) const override;

    ClickSignal& onClick() { return _onClick; }

    // "" without the field.
    std::string price() const;
    void setPrice(const std::string& value);

    void destroy() override;

protected:
    std::string skinName() const override;
    void registerSkinStates() override;
    void emitClick() override { _onClick.dispatch(this); }
    void removeClickListeners() override { _onClick.removeAll(); }

private:
    ClickSignal _onClick;
    std::shared_ptr<UITextField> _priceField;
};

}  // namespace game
