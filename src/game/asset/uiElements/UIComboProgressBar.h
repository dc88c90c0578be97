#pragma once

#include <memory>
#include <vector>

#include "game/asset/uiElements/UIProgressBar.h"

namespace platform::display {
class Tween;
}

namespace game {

// One multiplier badge of a combo bar: the container "x<factor>" with its lit badge
// "active" (faded in over the unlit "normal", which it never touches) and the factor
// texts "txt_factor" (unlit) and "txt_factor_active" (lit).
class ComboItem : public std::enable_shared_from_this<ComboItem> {
public:
    using DisplayObjectPtr = std::shared_ptr<platform::display::DisplayObject>;

    // Fails with a message naming the missing part.
    ComboItem(int factor, DisplayObjectPtr container);

    int factor() const { return _factor; }
    bool active() const { return _active; }
    // Fades to the lit (or unlit) look when the flag changes; lighting up also bounces
    // the badge.
    void setActive(bool value);
    // Forgets the flag and leaves the look as it is.
    void clearActive() { _active = false; }
    // Pulses the lit factor text unless a pulse is running.
    void pulse();
    bool pulsing() const { return _pulsing; }
    const DisplayObjectPtr& container() const { return _container; }
    const DisplayObjectPtr& activeBadge() const { return _activeBadge; }
    const DisplayObjectPtr& txtFactor() const { return _txtFactor; }
    const DisplayObjectPtr& txtFactorActive() const { return _txtFactorActive; }

    // Stops every effect of the badge.
    void stop();

private:
    int _factor;
    bool _active = false;
    bool _pulsing = false;
    DisplayObjectPtr _container;
    DisplayObjectPtr _activeBadge;
    DisplayObjectPtr _txtFactor;
    DisplayObjectPtr _txtFactorActive;
    float _homeX, _homeY;
    float _textHomeX, _textHomeY;
};

// A progress bar ("ui_type" "combo_progress_bar") with a row of multiplier badges
// "x<combo_first>" to "x<combo_last>": each frame on the stage, with k the shown value
// plus one rounded up, the badges of factor up to k are lit and the badge k pulses.
class UIComboProgressBar : public UIProgressBar {
public:
    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    const std::vector<std::shared_ptr<ComboItem>>& items() const { return _items; }

    // Clears every badge's flag; the next frame lights them again.
    void viewAdded() override;
    void advanceTime(double seconds) override;
    void destroy() override;

private:
    std::vector<std::shared_ptr<ComboItem>> _items;
};

}  // namespace game
