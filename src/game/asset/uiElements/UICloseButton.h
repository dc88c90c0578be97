#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UISkinnedButton.h"
#include "platform/mvc/Signal.h"

namespace game {

class UIShape;

// The close cross of the windows ("ui_type" "btn_close"), skinned by "btn_close" with
// states "_out", "_over" and "_down", drawn over the placeholder's children as authored
// (not stretched). It has no disabled look: disabled, it shows its states as ever and
// only holds the click back.
class UICloseButton : public UISkinnedButton {
public:
    using ClickSignal = platform::mvc::Signal<UICloseButton*>;

    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;
    void declareUIMembers(UIMemberTable& table) const override;

    ClickSignal& onClick() { return _onClick; }

    // The "bounds" rectangle's width when the placeholder has one, else the shown width.
    float width() override;

    void destroy() override;

protected:
    std::string skinName() const override { return "btn_close"; }
    void registerSkinStates() override;
    void placeSkin(const std::shared_ptr<UIClip>& skin) override;
    void emitClick() override { _onClick.dispatch(this); }
    void removeClickListeners() override { _onClick.removeAll(); }

private:
    ClickSignal _onClick;
    UIShape* _bounds = nullptr;
};

}  // namespace game
