#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/uiElements/UIBaseButton.h"
#include "game/utils/IViewAddedRemoved.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class AnimatedWindowView;
class UIPanel;
class UITextField;

// The button of a UI pack ("ui_type" "button"): state clips "_out", "_over", "_down",
// "_disable", the checked ones and "_selected" (each falling back on a plainer one), a
// caption "_label" and a price "_price", currency icons "_hard" and "_soft", and an
// animation slot "_anim". A small button gets a larger invisible hit pad. The click is
// sent on every touch end the button hears, wherever the finger is lifted, and never
// while disabled. Touches count only while the button is on the stage.
class UIButton : public UIBaseButton, public IViewAddedRemoved {
public:
    using ClickSignal = platform::mvc::Signal<UIButton*>;
    using PropertyChangedSignal = platform::mvc::Signal<UIButton*, const std::string&, bool>;

    static constexpr float HIT_REFERENCE_WIDTH = 100;
    static constexpr float HIT_REFERENCE_HEIGHT = 100;
    static constexpr float HIT_MARGIN = 15;

    UIButton();

    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;
    void declareUIMembers(UIMemberTable& table) const override;

    ClickSignal& onClick() { return _onClick; }
    PropertyChangedSignal& propertyChangedSignal() { return _propertyChanged; }

    // "" and ignored without the child text field.
    std::string label() const;
    void setLabel(const std::string& value);
    std::string price() const;
    void setPrice(const std::string& value);
    std::string fontName() const;

    bool checkedState() const { return _checkedState; }
    void setCheckedState(bool value);
    bool selected() const { return _selected; }
    void setSelected(bool value);

    // Shows "_hard" exactly for "hard" and "_soft" exactly for "soft".
    void setCurrencyIcon(const std::optional<std::string>& value = std::nullopt);
    // Centres the caption over the "bounds" rectangle.
    void setLabelToCenter();
    void addAnimation(const std::shared_ptr<AnimatedWindowView>& animation);
    void clearAnimation();
    // The invisible rectangle that takes the touches, or null without an "_over" clip.
    platform::display::DisplayObject* hitPad() const { return _hitPad; }

    void viewAdded() override;
    void viewRemoved() override;

    void destroy() override;

protected:
    void setState(int state) override;
    void emitClick() override { _onClick.dispatch(this); }
    void removeClickListeners() override { _onClick.removeAll(); }

private:
    void buildHitPad();
    void onTouch(platform::display::TouchEvent& event);
    UIPanel* animPanel() const;

    ClickSignal _onClick;
    PropertyChangedSignal _propertyChanged;
    std::shared_ptr<UITextField> _labelField;
    std::shared_ptr<UITextField> _priceField;
    platform::display::DisplayObject* _hitPad = nullptr;
    bool _checkedState = false;
    bool _selected = false;
    platform::display::EventDispatcher::ListenerId _touchListener = 0;
};

}  // namespace game
