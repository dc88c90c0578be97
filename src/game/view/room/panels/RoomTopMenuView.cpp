/*
 * Looks up the play bar's controls by name in the loaded clip, puts a slot view into each power-up
 * panel and animates the clock text. Until setControlClip() has run the child pointers are null,
 * and the clock calls leave without drawing. The warning pulse and the frozen blink share one
 * tween member, so starting either ends the other. Each keeps going by calling itself again from
 * its tween's completion callback, until stopClockTween() takes the tween away. The child pointers
 * are borrowed from the clip, and dispose() clears them before it calls the base class.
 */
#include "game/view/room/panels/RoomTopMenuView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIProgressBar.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/room/panels/SlotPowerUpView.h"
#include "game/view/screen/bounds/ScreenSide.h"
#include "game/view/targetRequest/UITargetRequesthandler.h"
#include "platform/display/Juggler.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// A null parent or a child of another type gives nullptr, so lookups can be chained unchecked:
// with no "main-panel", the lookups beneath it come out null too.
template <class T = DisplayObject>
T* childOf(DisplayObjectContainer* parent, const char* name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

struct Slot {
    const char* panel;
    const char* type;
    const char* sound;
};

// The table's order becomes the order of slots(). A panel absent from the clip adds no entry, so
// positions in slots() match this table only when all four panels exist.
constexpr Slot SLOTS[] = {
    {"powerUp_1", "laser", "app:/common/sounds/sounds/PowerUpLaser.mp3"},
    {"powerUp_2", "bomb", "app:/common/sounds/sounds/PowerUpBomb.mp3"},
    {"powerUp_3", "overTime", "app:/common/sounds/sounds/PowerUpTimer.mp3"},
    {"powerUp_4", "flashLight", "app:/common/sounds/sounds/PowerUpFlashLight.mp3"},
};

}  // namespace

RoomTopMenuView::RoomTopMenuView() : UIControlView(SOURCE, ITEM, false, false) {
    setName(windowName());
}

RoomTopMenuView::~RoomTopMenuView() {
    // The tween's callbacks hold this view and its text field as plain pointers, so the tween must
    // not outlive them in the juggler.
    stopClockTween();
}

void RoomTopMenuView::setControlClip(std::shared_ptr<UIClip> clip) {
    UIClip* root = clip.get();
    _mainPanel = childOf<DisplayObjectContainer>(root, "main-panel");
    if (DisplayObject* bg = childOf(_mainPanel, "bg")) bg->setTouchable(false);
    _timerText = childOf<UITextField>(_mainPanel, "timer_text");
    _tooltipText = childOf<UITextField>(_mainPanel, "tooltip_text");
    _tooltipStartText = childOf<UITextField>(_mainPanel, "start_tooltip_text");
    _powerupPanel = childOf<DisplayObjectContainer>(_mainPanel, "panel_powerup");
    _scorePanel = childOf<DisplayObjectContainer>(_mainPanel, "score_panel");
    _progressPanel = childOf<UIProgressBar>(_mainPanel, "panel_progress");
    _btnStart = childOf<UIButton>(_mainPanel, "btn_start");
    _btnPause = childOf<UIButton>(_mainPanel, "btn_pause");
    for (const Slot& slot : SLOTS)
        if (auto* panel = childOf<DisplayObjectContainer>(_powerupPanel, slot.panel)) {
            auto view = std::make_shared<SlotPowerUpView>(slot.type, slot.sound);
            // The panel gets its reference first, because the move on the next line leaves the
            // local pointer empty.
            panel->addChild(view);
            _slots.push_back(std::move(view));
        }
    UIControlView::setControlClip(clip);
    // Listeners can already read the child accessors at this point; the target request handler is
    // created just after.
    _changeSignal.dispatch(this);
    _targetHandler = std::make_shared<UITargetRequesthandler>(clip);
    if (_timerText) {
        // These are the values restTimer() puts back, so they are read before a pulse can change
        // them. The scale is not kept: rest is taken to be 1.
        _timerColor = _timerText->color();
        _timerX = _timerText->x();
        _timerY = _timerText->y();
    }
}

platform::display::Rect RoomTopMenuView::fakeBounds() const {
    const UIClip* root = rootClip().get();
    const auto* bounds = root ? dynamic_cast<const UIShape*>(root->getChildByName("bounds")) : nullptr;
    // Without the clip, or without a shape named "bounds" in it, the result is a default
    // rectangle.
    return bounds ? bounds->rectangle() : platform::display::Rect{};
}

const ScreenSide& RoomTopMenuView::side() const {
    return ScreenSide::BOTTOM;
}

void RoomTopMenuView::stopClockTween() {
    if (!_clockTween) return;
    // The juggler may be absent when this runs; the tween is released either way.
    if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().remove(_clockTween.get());
    _clockTween.reset();
}

void RoomTopMenuView::restTimer() {
    if (!_timerText) return;
    _timerText->setColor(_timerColor);
    _timerText->setScale(1);
    _timerText->setX(_timerX);
    _timerText->setY(_timerY);
}

void RoomTopMenuView::timeTextWarning(int level) {
    _warning = level;
    pulse(level);
}

void RoomTopMenuView::pulse(int level) {
    stopClockTween();
    // Back to rest before the targets are worked out: width() and height() below must be measured
    // at scale 1, or the growth would add up from pulse to pulse.
    restTimer();
    if (level <= 0 || !_timerText || !TweenAnimationUtils::hasJuggler()) return;
    const bool yellow = level == 1;
    auto tween = std::make_shared<platform::display::Tween>(yellow ? WARNING_TIME_1 : WARNING_TIME_2,
                                                            platform::display::Transitions::EASE_IN_OUT);
    UITextField* text = _timerText;
    tween->animateColor([text] { return text->color(); }, [text](uint32_t c) { text->setColor(c); },
                        yellow ? WARNING_COLOR_1 : WARNING_COLOR_2);
    tween->animate([text] { return double(text->scaleX()); }, [text](double s) { text->setScale(float(s)); },
                   1 + WARNING_GROWTH);
    // Moving left by half of the added width keeps the text centred as it grows. A text 200 wide
    // gains 5, so it moves 2.5 to the left; the height is treated likewise.
    tween->animate([text] { return double(text->x()); }, [text](double x) { text->setX(float(x)); },
                   _timerX - text->width() * WARNING_GROWTH / 2);
    tween->animate([text] { return double(text->y()); }, [text](double y) { text->setY(float(y)); },
                   _timerY - text->height() * WARNING_GROWTH / 2);
    tween->setReverse(true);
    // One run out and one back: level 1 takes 0.5 s each way, 1 s in all, and level 2 takes half
    // of that.
    tween->setRepeatCount(2);
    // The pulse lasts as long as its level: each end starts it again from rest.
    tween->setOnComplete([this, level] { pulse(level); });
    _clockTween = tween;
    TweenAnimationUtils::juggler().add(tween);
}

// Stopping the shared tween also ends a warning pulse, and thawing does not bring that pulse back.
void RoomTopMenuView::setFreezedTimeScore(bool freezed) {
    stopClockTween();
    if (!_timerText) return;
    _timerText->setAlpha(1);
    _timerText->setColor(freezed ? FROZEN_COLOR : THAWED_COLOR);
    if (freezed) blink();
}

void RoomTopMenuView::blink() {
    stopClockTween();
    if (!_timerText || !TweenAnimationUtils::hasJuggler()) return;
    _timerText->setAlpha(1);
    auto tween =
        std::make_shared<platform::display::Tween>(FROZEN_TIME, platform::display::Transitions::EASE_IN_OUT);
    UITextField* text = _timerText;
    tween->animate([text] { return double(text->alpha()); }, [text](double a) { text->setAlpha(float(a)); },
                   FROZEN_ALPHA);
    tween->setReverse(true);
    tween->setRepeatCount(2);
    // One blink fades to 0.35 and back in 0.75 s each way, then starts the next after 1.5 s.
    tween->setOnComplete([this] { blink(); });
    _clockTween = tween;
    TweenAnimationUtils::juggler().add(tween);
}

void RoomTopMenuView::dispose() {
    // The tween goes first, since its callbacks still use the text field that is let go below.
    stopClockTween();
    _slots.clear();
    _mainPanel = _powerupPanel = _scorePanel = nullptr;
    _timerText = _tooltipText = _tooltipStartText = nullptr;
    _progressPanel = nullptr;
    _btnStart = _btnPause = nullptr;
    _targetHandler.reset();
    UIControlView::dispose();
}

}  // namespace game
