/*
 * Shows one research slot and moves its parts as the research changes. setControlClip() looks up
 * the clip's parts and measures the panel, setCraft() stores a research, and both lead to
 * update(), which picks the state, sets buttons and text and slides the panel. Sliding up ends in
 * drop(), whose completion chooses between the glow and the looping animation by the take button's
 * visibility. Meanwhile the research's property signal drives the countdown and the switch to
 * ready. The parts are raw pointers that may be null, so they are checked before use and cleared
 * in dispose().
 */
#include "game/view/laboratory/CraftSlotView.h"

#include <utility>

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/research/CraftItem.h"
#include "game/model/text/ClockText.h"
#include "game/utils/Links.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/laboratory/LabClips.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Juggler.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"

namespace game {

namespace pd = platform::display;

// The one glow filter is made here and reused, which lets glowing() recognise it by pointer.
CraftSlotView::CraftSlotView(const std::string& libraryItemName, std::string laboratoryName, bool enabled,
                             bool tutorSlot)
    : UIControlView(SOURCE, libraryItemName, false, false),
      _laboratoryName(std::move(laboratoryName)),
      _enabled(enabled),
      _tutorSlot(tutorSlot),
      _glow(std::make_shared<pd::GlowFilter>(GLOW_COLOR, 1.0f, 3.0f)) {}

CraftSlotView::~CraftSlotView() = default;

void CraftSlotView::setControlClip(std::shared_ptr<UIClip> clip) {
    if (clip) {
        if (const auto* shape = labclips::find<UIShape>(clip.get(), "panel_bounds"))
            _bounds = shape->rectangle();
        _slotPanel = labclips::find(clip.get(), "slot_panel");
        const auto* panel = dynamic_cast<pd::DisplayObjectContainer*>(_slotPanel);
        _text = labclips::find<UITextField>(panel, "txt");
        _timerIcon = labclips::find(panel, "timer_ico");
        _image = labclips::find<UIImage>(panel, "image");
        _imageBg = labclips::find(panel, "image_bg");
        _animationPanel = dynamic_cast<pd::DisplayObjectContainer*>(labclips::find(panel, "animation"));
        _btnBuy = labclips::find<UIButton>(clip.get(), "btn_buy");
        _btnSpeed = labclips::find<UIButton>(clip.get(), "btn_speed");
        _btnTake = labclips::find<UIButton>(clip.get(), "btn_take");
    }
    UIControlView::setControlClip(std::move(clip));
    if (_slotPanel) {
        // The panel's place in the clip is its raised position. Lowered, only a strip as high as
        // the text stays above the raised panel's bottom edge: with y 10, height 200 and text
        // height 30, _downY is 180. The panel starts lowered, so a research already set slides it
        // up.
        _upY = _slotPanel->y();
        _downY = _upY + _slotPanel->height() - (_text ? _text->height() : 0.0f);
        _slotPanel->setY(_downY);
    }
    if (_image) {
        _imageHome = {_image->x(), _image->y()};
        _imageTouch = _image->addScopedEventListener(pd::TouchEvent::TOUCH, [this](pd::Event& event) {
            auto& touch = static_cast<pd::TouchEvent&>(event);
            // A touch ending on the image counts only while the take button shows, so a running
            // research can't be taken this way.
            if (touch.getTouch(_image, pd::TouchPhase::Ended) && _btnTake && _btnTake->visible() &&
                _onImageTaken)
                _onImageTaken();
        });
    }
    // Must be set before update(), which returns at once without it; this call also shows a
    // research that setCraft() stored earlier.
    _clipReady = true;
    update(_research);
    if (TweenAnimationUtils::hasJuggler()) {
        _glowTween = std::make_shared<pd::Tween>(GLOW_SECONDS);
        // The tween changes the filter's alpha whether or not the filter is attached; setGlow()
        // only attaches or removes it. It holds a raw pointer to the filter, so dispose() has to
        // kill it while the view still owns _glow.
        _glowTween->animate([glow = _glow.get()] { return glow->alpha(); },
                            [glow = _glow.get()](double value) { glow->setAlpha(static_cast<float>(value)); },
                            0);
        _glowTween->setReverse(true);
        _glowTween->setRepeatCount(0);
        TweenAnimationUtils::juggler().add(_glowTween);
    }
}

void CraftSlotView::setCraft(std::shared_ptr<CraftItem> research) {
    _research = std::move(research);
    if (_clipReady) update(_research);
}

void CraftSlotView::update(const std::shared_ptr<CraftItem>& research) {
    if (!_clipReady) return;
    // Stops listening to the previous research first, so its late changes can't alter what is
    // shown next.
    _researchChanged.reset();
    if (!research) {
        _state = _enabled ? State::EMPTY : State::LOCKED;
        if (_btnBuy) _btnBuy->setVisible(!_enabled);
        if (_btnSpeed) _btnSpeed->setVisible(false);
        if (_btnTake) _btnTake->setVisible(false);
        if (_timerIcon) _timerIcon->setVisible(false);
        if (_text) {
            if (_enabled)
                _text->setLocalizationKey(EMPTY_TEXT);
            else
                _text->setText("");
        }
        if (_enabled && _image) _image->clearImage();
        // A slot offering its item to buy keeps its picture where it is.
        _dropStopped = _dropStopped || !_enabled;
        setGlow(false);
        slideDown();
        return;
    }
    if (_image) {
        // Hidden until drop() shows it again, so the picture does not appear while the panel is
        // still sliding.
        _image->setVisible(false);
        const auto& blueprint = research->craftBlueprintItemAsset();
        if (blueprint && !blueprint->imgSource().empty()) {
            _image->clearImage();
            _image->setImageSrc(blueprint->imgSource());
        }
    }
    listenTo(research);
    if (research->activity()) {
        _state = State::RUNNING;
        if (_btnSpeed) _btnSpeed->setVisible(true);
        if (_btnTake) _btnTake->setVisible(false);
        if (_timerIcon) _timerIcon->setVisible(true);
        // Writes the time at once instead of leaving the old text until the next CURRENT_TIME
        // change.
        showRemaining();
    } else {
        _state = State::READY;
        if (_btnSpeed) _btnSpeed->setVisible(false);
        if (_btnTake) _btnTake->setVisible(true);
        if (_timerIcon) _timerIcon->setVisible(false);
        if (_text) _text->setLocalizationKey(READY_TEXT);
        // Nothing here sets the flag back to false: once the slot has been locked or ready, later
        // pictures appear in place instead of flying in.
        _dropStopped = true;
    }
    slideUp();
}

void CraftSlotView::listenTo(const std::shared_ptr<CraftItem>& research) {
    _researchChanged = research->propertyChangedSignal().add(
        [this](INotifyPropertyChanged*, const std::string& property, const platform::core::Value&) {
            onResearchChanged(property);
        });
}

// Handles the move from running to ready without going through update(), so the panel and picture
// stay where they are. If the drop is still under way, its completion sees the take button visible
// and keeps the glow.
void CraftSlotView::onResearchChanged(const std::string& property) {
    if (property == TimeWallItem::CURRENT_TIME) {
        if (_state == State::RUNNING) showRemaining();
        return;
    }
    if (property != TimeWallItem::APPROVED) return;
    _state = State::READY;
    if (_text) _text->setLocalizationKey(READY_TEXT);
    if (_btnTake) _btnTake->setVisible(true);
    if (_btnSpeed) _btnSpeed->setVisible(false);
    if (_timerIcon) _timerIcon->setVisible(false);
    setGlow(true);
    showRunningAnimation(false);
}

void CraftSlotView::showRemaining() {
    if (_text && _research)
        _text->setText(ClockText::format(static_cast<double>(_research->remainingTime())));
}

// Without a juggler nothing would advance the tween, so it is taken through its whole length in
// one step.
void CraftSlotView::runTween(const std::shared_ptr<pd::Tween>& tween) {
    if (TweenAnimationUtils::hasJuggler())
        TweenAnimationUtils::juggler().add(tween);
    else
        tween->advanceTime(tween->totalTime());
}

void CraftSlotView::stopTweens() {
    TweenAnimationUtils::killTween(_slideTween);
    TweenAnimationUtils::killTween(_dropTween);
    _slideTween.reset();
    _dropTween.reset();
}

void CraftSlotView::slideUp() {
    stopTweens();
    if (!_slotPanel) return;
    // A panel already raised has no slide to wait for, so the picture drops straight away, as when
    // one research replaces another.
    if (_slotPanel->y() == _upY) {
        drop();
        return;
    }
    const auto panel = _slotPanel->shared_from_this();
    _slideTween = std::make_shared<pd::Tween>(panel, SLIDE_SECONDS);
    _slideTween->animate("y", _upY);
    _slideTween->setOnComplete([this] { drop(); });
    runTween(_slideTween);
}

void CraftSlotView::slideDown() {
    stopTweens();
    // Stopped before the position check, since the animation has to go even when the panel is
    // already down.
    showRunningAnimation(false);
    if (!_slotPanel || _slotPanel->y() == _downY) return;
    const auto panel = _slotPanel->shared_from_this();
    _slideTween = std::make_shared<pd::Tween>(panel, SLIDE_SECONDS);
    _slideTween->animate("y", _downY);
    runTween(_slideTween);
}

void CraftSlotView::drop() {
    if (!_image) return;
    const pd::Rect& port = _image->boundsRect();
    _image->setVisible(true);
    const auto image = _image->shared_from_this();
    if (_dropStopped) {
        // The tween has no target here and moves nothing; it only delays the completion below by
        // DROP_SECONDS, as a real drop would.
        _image->setPosition(_imageHome.x, _imageHome.y);
        _dropTween = std::make_shared<pd::Tween>(DROP_SECONDS);
    } else {
        // Starts half a width right of home and half a height above it: with home (20, 30) and
        // bounds 80 by 60, the picture flies from (60, 0) to (20, 30).
        _image->setPosition(_imageHome.x + port.width / 2, _imageHome.y - port.height / 2);
        _dropTween = std::make_shared<pd::Tween>(image, DROP_SECONDS);
        _dropTween->moveTo(_imageHome.x, _imageHome.y);
    }
    _dropTween->setOnComplete([this] {
        // Read when the drop ends, not when it starts, because the research may have become ready
        // in between.
        const bool ready = _btnTake && _btnTake->visible();
        setGlow(ready);
        showRunningAnimation(!ready);
    });
    runTween(_dropTween);
}

bool CraftSlotView::glowing() const {
    return _imageBg && _imageBg->filter() == _glow;
}

void CraftSlotView::setGlow(bool on) {
    if (!_imageBg) return;
    if (on)
        _imageBg->setFilter(_glow);
    else if (glowing())
        _imageBg->setFilter(nullptr);
}

void CraftSlotView::showRunningAnimation(bool on) {
    // Does nothing if the animation is already in the wanted state, so repeated calls neither
    // stack a second one nor dispose of it twice.
    if (on == (_runningAnimation != nullptr) || !_animationPanel) return;
    if (on) {
        _runningAnimation = std::make_shared<AnimatedWindowView>(Links::CRAFT_SLOT_ANIMATION, true);
        _animationPanel->addChild(_runningAnimation);
        return;
    }
    const auto animation = std::exchange(_runningAnimation, nullptr);
    animation->removeFromParent();
    animation->dispose();
}

void CraftSlotView::dispose() {
    stopTweens();
    // Has to come before _animationPanel is cleared: without the panel showRunningAnimation()
    // returns early and the animation would not be disposed of.
    showRunningAnimation(false);
    TweenAnimationUtils::killTween(_glowTween);
    _glowTween.reset();
    _researchChanged.reset();
    _imageTouch = {};
    _onImageTaken = nullptr;
    _research.reset();
    _slotPanel = nullptr;
    _text = nullptr;
    _timerIcon = nullptr;
    _image = nullptr;
    _imageBg = nullptr;
    _animationPanel = nullptr;
    _btnBuy = _btnSpeed = _btnTake = nullptr;
    _clipReady = false;
    UIControlView::dispose();
}

}  // namespace game
