#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/asset/uiElements/UIControlView.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"

namespace platform::display {
class Tween;
}

namespace game {

class IDisplayTargetRequestHandler;
class SlotPowerUpView;
class UIButton;
class UIProgressBar;
class UITextField;

// The play bar of a room: the clock, the found counter with its progress bar, the four
// power-up slots, the pause button and the mini-games' start button and tooltips. Docked
// along the bottom edge of the screen. The clock pulses while a time warning lasts and
// blinks grey while the time is frozen; both stop with the view.
class RoomTopMenuView : public UIControlView, public ScreenSidePanel {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_room_ui.zip";
    static constexpr const char* ITEM = "control_top_panel";
    static constexpr uint32_t WARNING_COLOR_1 = 0xFFFF00;
    static constexpr uint32_t WARNING_COLOR_2 = 0xFF5050;
    static constexpr uint32_t FROZEN_COLOR = 0x666666;
    static constexpr uint32_t THAWED_COLOR = 0xFFFFFF;
    static constexpr double WARNING_TIME_1 = 0.5;
    static constexpr double WARNING_TIME_2 = 0.25;
    static constexpr double WARNING_GROWTH = 0.025;
    static constexpr double FROZEN_TIME = 0.75;
    static constexpr double FROZEN_ALPHA = 0.35;

    RoomTopMenuView();
    ~RoomTopMenuView() override;

    void setControlClip(std::shared_ptr<UIClip> clip) override;

    // Shows a warning level on the clock: 1 pulses yellow, 2 pulses red, 0 or below rests.
    void timeTextWarning(int level);
    // The grey blinking clock, or the white one.
    void setFreezedTimeScore(bool freezed);

    platform::display::Rect fakeBounds() const override;
    ChangeSignal& changeSignal() override { return _changeSignal; }
    platform::display::DisplayObject& displayObject() override { return *this; }
    // "main-panel"; none before the clip.
    platform::display::DisplayObject* rootDisplayObject() override { return _mainPanel; }
    const ScreenSide& side() const override;

    // None before the clip, each of them.
    UITextField* timerText() const { return _timerText; }
    UITextField* tooltipText() const { return _tooltipText; }
    UITextField* tooltipStartText() const { return _tooltipStartText; }
    platform::display::DisplayObjectContainer* powerupPanel() const { return _powerupPanel; }
    platform::display::DisplayObjectContainer* scorePanel() const { return _scorePanel; }
    UIProgressBar* progressPanel() const { return _progressPanel; }
    UIButton* btnStart() const { return _btnStart; }
    UIButton* btnPause() const { return _btnPause; }
    const std::shared_ptr<IDisplayTargetRequestHandler>& displayTargetRequestHandler() const {
        return _targetHandler;
    }
    // The power-up slots, in the order "laser", "bomb", "overTime", "flashLight".
    const std::vector<std::shared_ptr<SlotPowerUpView>>& slots() const { return _slots; }
    // The running pulse or blink; none at rest.
    const std::shared_ptr<platform::display::Tween>& clockTween() const { return _clockTween; }

    void dispose() override;

private:
    void stopClockTween();
    void restTimer();
    void pulse(int level);
    void blink();

    platform::display::DisplayObjectContainer* _mainPanel = nullptr;
    UITextField* _timerText = nullptr;
    UITextField* _tooltipText = nullptr;
    UITextField* _tooltipStartText = nullptr;
    platform::display::DisplayObjectContainer* _powerupPanel = nullptr;
    platform::display::DisplayObjectContainer* _scorePanel = nullptr;
    UIProgressBar* _progressPanel = nullptr;
    UIButton* _btnStart = nullptr;
    UIButton* _btnPause = nullptr;
    std::shared_ptr<IDisplayTargetRequestHandler> _targetHandler;
    std::vector<std::shared_ptr<SlotPowerUpView>> _slots;
    std::shared_ptr<platform::display::Tween> _clockTween;
    uint32_t _timerColor = 0xFFFFFF;
    float _timerX = 0;
    float _timerY = 0;
    int _warning = 0;
    ChangeSignal _changeSignal;
};

}  // namespace game
