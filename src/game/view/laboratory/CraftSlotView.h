#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class GlowFilter;
class Tween;
}  // namespace platform::display

namespace game {

class AnimatedWindowView;
class CraftItem;
class UIButton;
class UIImage;
class UITextField;

// One research slot of the laboratory: the item "craft_slot" of the laboratory's pack, a
// clip of its own. Without a research it is locked (the buy button of the slot item) or
// empty; with one it shows the research running (the countdown and the speed-up button)
// or ready (the take button and a pulsing glow). The slot panel slides up to show a
// research and down again, leaving only its text row. A running research loops the
// slot's animation on the panel's "animation" part once its picture has dropped in.
class CraftSlotView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_craft.zip";
    static constexpr const char* ITEM = "craft_slot";
    static constexpr const char* EMPTY_TEXT = "control_craft/empty_slot/text";
    static constexpr const char* READY_TEXT = "control_craft/ready_txt/text";
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double DROP_SECONDS = 0.5;
    static constexpr double GLOW_SECONDS = 0.4;
    static constexpr uint32_t GLOW_COLOR = 0x80FF00;

    enum class State { NONE, LOCKED, EMPTY, RUNNING, READY };

    CraftSlotView(const std::string& libraryItemName, std::string laboratoryName, bool enabled,
                  bool tutorSlot = false);
    ~CraftSlotView() override;

    void setControlClip(std::shared_ptr<UIClip> clip) override;
    void dispose() override;

    // Keeps the research (or none) and shows it once the clip is there.
    void setCraft(std::shared_ptr<CraftItem> research);
    // No research, and able to hold one.
    bool isEmpty() const { return !_research && _enabled; }
    // Shows the state of `research` (or of none).
    void update(const std::shared_ptr<CraftItem>& research);

    bool enabled() const { return _enabled; }
    void setEnabled(bool value) { _enabled = value; }
    const std::shared_ptr<CraftItem>& craftItem() const { return _research; }
    const std::string& laboratoryName() const { return _laboratoryName; }
    bool isTutorSlot() const { return _tutorSlot; }
    // The rectangle of "panel_bounds"; empty before the clip.
    const platform::display::Rect& bounce() const { return _bounds; }
    State state() const { return _state; }

    UIButton* btnBuy() const { return _btnBuy; }
    UIButton* btnSpeed() const { return _btnSpeed; }
    UIButton* btnTake() const { return _btnTake; }
    UITextField* text() const { return _text; }
    UIImage* image() const { return _image; }
    platform::display::DisplayObject* timerIcon() const { return _timerIcon; }
    platform::display::DisplayObject* slotPanel() const { return _slotPanel; }
    // Whether the ready glow is on the image's background.
    bool glowing() const;
    // The looping animation of a running research; none otherwise.
    const std::shared_ptr<AnimatedWindowView>& runningAnimation() const { return _runningAnimation; }

    // A finished touch on the image of a ready research.
    void setOnImageTaken(std::function<void()> callback) { _onImageTaken = std::move(callback); }

private:
    void listenTo(const std::shared_ptr<CraftItem>& research);
    void onResearchChanged(const std::string& property);
    void showRemaining();
    void slideUp();
    void slideDown();
    void drop();
    void setGlow(bool on);
    void showRunningAnimation(bool on);
    void stopTweens();
    void runTween(const std::shared_ptr<platform::display::Tween>& tween);

    std::string _laboratoryName;
    bool _enabled;
    bool _tutorSlot;
    std::shared_ptr<CraftItem> _research;
    State _state = State::NONE;
    platform::display::Rect _bounds;
    float _upY = 0;
    float _downY = 0;
    bool _dropStopped = false;
    bool _clipReady = false;

    platform::display::DisplayObject* _slotPanel = nullptr;
    UITextField* _text = nullptr;
    platform::display::DisplayObject* _timerIcon = nullptr;
    UIImage* _image = nullptr;
    platform::display::DisplayObject* _imageBg = nullptr;
    platform::display::DisplayObjectContainer* _animationPanel = nullptr;
    std::shared_ptr<AnimatedWindowView> _runningAnimation;
    UIButton* _btnBuy = nullptr;
    UIButton* _btnSpeed = nullptr;
    UIButton* _btnTake = nullptr;
    platform::display::Point _imageHome;

    std::shared_ptr<platform::display::GlowFilter> _glow;
    std::shared_ptr<platform::display::Tween> _glowTween;
    std::shared_ptr<platform::display::Tween> _slideTween;
    std::shared_ptr<platform::display::Tween> _dropTween;
    platform::mvc::ScopedConnection _researchChanged;
    platform::display::ScopedEventListener _imageTouch;
    std::function<void()> _onImageTaken;
};

}  // namespace game
