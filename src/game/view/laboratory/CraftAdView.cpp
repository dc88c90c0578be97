/*
 * Finds the panel's parts in its loaded clip, passes finished icon touches to a handler and runs
 * the halo's pulse. The parts are raw pointers into the clip, so they are empty until
 * setControlClip and again after dispose. setShown ties the pulse to visibility and may be called
 * repeatedly, as by a periodic refresh.
 */
#include "game/view/laboratory/CraftAdView.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/laboratory/LabClips.h"
#include "platform/display/Juggler.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"

namespace game {

namespace pd = platform::display;

CraftAdView::CraftAdView(std::string currentLab)
    : UIControlView(SOURCE, ITEM, false, false), _currentLab(std::move(currentLab)) {
    setVisible(false);
}

CraftAdView::~CraftAdView() = default;

void CraftAdView::setControlClip(std::shared_ptr<UIClip> clip) {
    if (clip) {
        if (const auto* shape = labclips::find<UIShape>(clip.get(), "panel_bounds"))
            _bounds = shape->rectangle();
        _text = labclips::find<UITextField>(clip.get(), "text");
        _adIcon = labclips::find(clip.get(), "ad_icon");
        _loop = labclips::find(dynamic_cast<pd::DisplayObjectContainer*>(_adIcon), "loop");
    }
    // Moves the clip away, so the lookups above have to come first.
    UIControlView::setControlClip(std::move(clip));
    if (_adIcon) {
        _iconTouch = _adIcon->addScopedEventListener(pd::TouchEvent::TOUCH, [this](pd::Event& event) {
            auto& touch = static_cast<pd::TouchEvent&>(event);
            if (touch.getTouch(_adIcon, pd::TouchPhase::Ended) && _onIconTouched) _onIconTouched();
        });
    }
}

void CraftAdView::setShown(bool shown) {
    // A repeated call normally ends here. It goes on when the panel is shown with a halo but no
    // tween, as after a setShown(true) that came before the clip.
    if (shown == visible() && (!shown || _loopTween || !_loop)) return;
    setVisible(shown);
    if (!_loop) return;
    if (!shown) {
        TweenAnimationUtils::killTween(_loopTween);
        _loopTween.reset();
        // The pulse may stop anywhere between 0.2 and 1, so full alpha is restored.
        _loop->setAlpha(1);
        return;
    }
    if (_loopTween || !TweenAnimationUtils::hasJuggler()) return;
    _loopTween = std::make_shared<pd::Tween>(_loop->shared_from_this(), LOOP_SECONDS);
    _loopTween->animate("alpha", 0.2);
    _loopTween->setReverse(true);
    _loopTween->setRepeatCount(0);
    TweenAnimationUtils::juggler().add(_loopTween);
}

void CraftAdView::dispose() {
    TweenAnimationUtils::killTween(_loopTween);
    _loopTween.reset();
    _iconTouch = {};
    _onIconTouched = nullptr;
    _text = nullptr;
    _adIcon = nullptr;
    _loop = nullptr;
    UIControlView::dispose();
}

}  // namespace game
