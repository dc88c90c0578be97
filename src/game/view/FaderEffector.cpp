/*
 * Runs a black fade and a two-bar splash through the one mediator that registered itself in the
 * class state. The static operations look that instance up and pass the work on, or run the
 * callback at once when there is none. The fade methods are gated by the fade trigger and the
 * splash methods by splashShown, so a release looks at both to decide what has to go up. The
 * movements are tweens on the shared juggler, and their endings are wrapped by _life, which
 * destroy ends first.
 */
#include "game/view/FaderEffector.h"

#include <algorithm>
#include <cmath>

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/NativeRoot.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/FaderEffectorView.h"
#include "game/view/utils/BlackBackImage.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

using platform::core::Error;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Transitions;
using platform::display::Tween;

namespace {

// A tween of the object's y, not yet on the juggler.
std::shared_ptr<Tween> moveY(DisplayObject& target, float y, double time, const char* transition) {
    const auto tween = std::make_shared<Tween>(target.sharedSelf(), time, transition);
    tween->animate("y", y);
    return tween;
}

}  // namespace

struct FaderEffector::ClassState {
    // Weak, so the class state never keeps a fader alive by itself.
    std::weak_ptr<FaderEffector> instance;
    // The screen lowerSplash picked, kept so that raiseSplash moves the same one.
    size_t splashIndex = 0;
    // True from the start of lowerSplash until the bars are up again, so it covers both movements.
    bool splashShown = false;
    Trigger fadeTrigger;
    platform::mvc::Signal<> fadeCompleteSignal;
    platform::mvc::Signal<> fadeOutSignal;
};

// The state is built on the first call, so use from another file's static initialisation does not
// depend on initialisation order.
FaderEffector::ClassState& FaderEffector::state() {
    static ClassState state;
    return state;
}

// Null until setUp has finished. Callers keep the returned pointer for the length of their call,
// so the fader cannot go away in the middle of it.
std::shared_ptr<FaderEffector> FaderEffector::instance() {
    return state().instance.lock();
}

void FaderEffector::resetClassState() {
    ClassState& s = state();
    s.instance.reset();
    s.splashIndex = 0;
    s.splashShown = false;
    // Listeners first: the reset itself tells no one.
    s.fadeTrigger.triggerSignal().removeAll();
    s.fadeCompleteSignal.removeAll();
    s.fadeOutSignal.removeAll();
    s.fadeTrigger.setTriggerValue(false);
}

Trigger& FaderEffector::fadeTrigger() {
    return state().fadeTrigger;
}

platform::mvc::Signal<>& FaderEffector::fadeCompleteSignal() {
    return state().fadeCompleteSignal;
}

platform::mvc::Signal<>& FaderEffector::fadeOutSignal() {
    return state().fadeOutSignal;
}

// Both flags are asked because a splash outlasts its fade on the way up: the black takes 0.9 s and
// the bars 1.4 s, so for the last 0.5 s only splashShown is true.
bool FaderEffector::hasFadeEffect() {
    return state().fadeTrigger.triggerValue() || state().splashShown;
}

void FaderEffector::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_faderView, _random);
}

void FaderEffector::destroy() {
    _life.end();
    // Only the registered fader resets the shared state; one that failed its set-up, or was
    // replaced by a later one, must not wipe what belongs to another.
    if (instance().get() == this) {
        resetClassState();
        // A fader taken away while down leaves the native overlay usable.
        setNativeInput(true);
    }
    UIControlMediator::destroy();
}

void FaderEffector::completed() {
    UIControlMediator::completed();
    setUp();
}

// The pack's design screen is "bounds"; the clip is scaled so that it covers the view
// port. A pack without its texts, its bounds or a splash screen with both bars is
// refused here, and the fader stays without an instance.
void FaderEffector::setUp() {
    // All checks come before the first change, so a refused pack throws with its clip untouched.
    const std::shared_ptr<UIClip>& clip = controlClip();
    const auto* bounds = dynamic_cast<const UIShape*>(clip->getChildByName("bounds"));
    if (!bounds || bounds->rectangle().width <= 0 || bounds->rectangle().height <= 0)
        throw Error("FaderEffector: the splash pack has no \"bounds\" of a size");
    const auto textNamed = [&](const char* name) {
        DisplayObject* found = clip->getChildByName(name);
        auto text = found ? std::dynamic_pointer_cast<UITextField>(found->sharedSelf()) : nullptr;
        if (!text) throw Error(std::string("FaderEffector: the splash pack has no text \"") + name + "\"");
        return text;
    };
    auto messageText = textNamed("text");
    auto fadeText = textNamed("fade_text");
    DisplayObject* screensChild = clip->getChildByName("screens");
    auto screens = screensChild
                       ? std::dynamic_pointer_cast<DisplayObjectContainer>(screensChild->sharedSelf())
                       : nullptr;
    if (!screens || screens->numChildren() == 0)
        throw Error("FaderEffector: the splash pack has no splash \"screens\"");
    // Each screen is checked here because lowerSplash and raiseSplash dereference both bars, and
    // splashScreen casts, without checking again.
    for (int i = 0; i < screens->numChildren(); ++i) {
        const auto* screen = dynamic_cast<const DisplayObjectContainer*>(screens->getChildAt(i).get());
        if (!screen || !screen->getChildByName("top") || !screen->getChildByName("down"))
            throw Error("FaderEffector: the splash screen " + std::to_string(i) +
                        " lacks \"top\" or \"down\"");
    }

    // The axes are scaled separately: a design of 800 by 600 on a port of 1600 by 900 gives 2 and
    // 1.5.
    const platform::display::Rect design = bounds->rectangle();
    const platform::display::Rect port = NativeRoot::viewPort();
    clip->setScaleX(port.width / design.width);
    clip->setScaleY(port.height / design.height);
    clip->setPosition(0, 0);
    _boundsWidth = design.width;
    // In the clip's own units, as the bars are its descendants; the lower bar's open and closed
    // places are reckoned from it.
    _boundsHeight = design.height;

    _blackScreen = BlackBackImage::getBack(1, 1);
    _blackScreen->setPosition(design.x, design.y);
    _blackScreen->setWidth(design.width);
    _blackScreen->setHeight(design.height);
    _blackScreen->setVisible(false);
    // Index 0 puts the curtain behind the texts and the splash bars.
    clip->addChildAt(_blackScreen, 0);

    _messageText = std::move(messageText);
    _messageText->setFilter(
        std::make_shared<platform::display::DropShadowFilter>(4, 0.8f, 0x3A3A3A, 0.6f, 2, 1));
    _messageText->setText("");
    _messageText->setVisible(false);
    _fadeText = std::move(fadeText);
    hideFadeText();
    _screens = std::move(screens);
    for (int i = 0; i < _screens->numChildren(); ++i) _screens->getChildAt(i)->setVisible(false);

    // Registered last, since the static operations use the fields filled above without testing
    // them.
    state().instance = std::static_pointer_cast<FaderEffector>(shared_from_this());
}

void FaderEffector::fadeInWith(Callback callback) {
    if (const auto self = instance())
        self->startFadeIn(std::move(callback));
    else if (callback)
        callback();
}

void FaderEffector::showSplashWith(Callback callback) {
    if (const auto self = instance())
        self->lowerSplash(std::move(callback));
    else if (callback)
        callback();
}

void FaderEffector::showSplashWithTextWith(const std::string& message, Callback callback) {
    // Set before the splash starts: the message is read only when the bars have closed, and an
    // empty one is not shown.
    if (const auto self = instance()) self->_messageText->setText(message);
    showSplashWith(std::move(callback));
}

void FaderEffector::releaseWith(Callback callback) {
    const auto self = instance();
    if (!self) {
        if (callback) callback();
        return;
    }
    self->_messageText->setText("");
    self->_messageText->setVisible(false);
    setNativeInput(true);
    if (state().splashShown) {
        // The callback goes with the bars, the slower of the two movements (1.4 s against 0.9 s),
        // and the fade gets none, so it runs once.
        self->raiseSplash(std::move(callback));
        self->startFadeOut({});
    } else {
        self->startFadeOut(std::move(callback));
    }
}

void FaderEffector::setFadeText(const std::string& text) {
    if (const auto self = instance()) self->_fadeText->setText(text);
}

void FaderEffector::setNativeInput(bool enabled) {
    if (platform::display::NativeOverlay* root = NativeRoot::viewRoot()) root->setMouseEnabled(enabled);
}

void FaderEffector::startFadeIn(Callback callback) {
    ClassState& s = state();
    if (s.fadeTrigger.triggerValue()) {
        if (callback) callback();
        return;
    }
    // Set before the tween is made, so a second fade-in asked for by a listener finds the fade
    // already under way.
    s.fadeTrigger.setTriggerValue(true);
    // Cleared before the curtain is made visible, or it would show at the alpha the last fade
    // left.
    _blackScreen->setAlpha(0);
    _blackScreen->setVisible(true);
    setNativeInput(false);
    const auto tween = std::make_shared<Tween>(_blackScreen, FADE_IN_TIME, Transitions::LINEAR);
    tween->fadeTo(1);
    tween->setOnComplete(_life.guard([callback = std::move(callback)] {
        if (callback) callback();
    }));
    TweenAnimationUtils::juggler().add(tween);
    _faderView->setVisible(true);
    if (!_fadeText->text().empty()) _fadeText->setVisible(true);
}

void FaderEffector::startFadeOut(Callback callback) {
    ClassState& s = state();
    // With no fade down there is nothing to raise: the text is cleared and fadeOutSignal stays
    // silent.
    if (!s.fadeTrigger.triggerValue()) {
        hideFadeText();
        if (callback) callback();
        return;
    }
    const auto tween = std::make_shared<Tween>(_blackScreen, FADE_OUT_TIME, Transitions::LINEAR);
    tween->fadeTo(0);
    tween->setOnComplete(_life.guard([this, callback = std::move(callback)] {
        hideFadeText();
        _blackScreen->setVisible(false);
        // Goes false before the callback runs, so a callback that starts a new fade-in is not
        // taken for a repeat.
        state().fadeTrigger.setTriggerValue(false);
        if (callback) callback();
    }));
    TweenAnimationUtils::juggler().add(tween);
    s.fadeOutSignal.dispatch();
}

void FaderEffector::lowerSplash(Callback callback) {
    ClassState& s = state();
    if (s.splashShown) {
        if (callback) callback();
        return;
    }
    // Never zero, as setUp refuses an empty "screens"; otherwise count - 1 would wrap round.
    const auto count = static_cast<size_t>(_screens->numChildren());
    // With 3 screens a draw of 0.5 gives floor(1.5) = 1; the minimum keeps a draw of 1.0 at index
    // 2.
    s.splashIndex =
        std::min(count - 1, static_cast<size_t>(std::floor(_random->next() * static_cast<double>(count))));
    s.splashShown = true;
    // If the black is already down, only the bars move. The caller's callback waits for the bars,
    // not for this fade.
    startFadeIn({});

    DisplayObjectContainer& screen = splashScreen(s.splashIndex);
    DisplayObject& top = *screen.getChildByName("top");
    DisplayObject& down = *screen.getChildByName("down");
    // Both bars start just outside the design screen. With a height of 600 and a lower bar of 320,
    // that bar travels from 600 to 280.
    top.setY(-top.height());
    down.setY(_boundsHeight);
    const auto topTween = moveY(top, 0, SPLASH_SHOW_TIME, Transitions::EASE_OUT);
    const auto downTween =
        moveY(down, _boundsHeight - down.height(), SPLASH_SHOW_TIME, Transitions::EASE_OUT);
    setNativeInput(false);
    _faderView->setVisible(true);
    screen.setVisible(true);
    // Both bars take the same time and start together, so the lower one's end stands for both.
    downTween->setOnComplete(_life.guard([this, callback = std::move(callback)] {
        if (!_messageText->text().empty()) _messageText->setVisible(true);
        if (callback) callback();
    }));
    TweenAnimationUtils::juggler().add(topTween);
    TweenAnimationUtils::juggler().add(downTween);
}

void FaderEffector::raiseSplash(Callback callback) {
    const size_t index = state().splashIndex;
    DisplayObjectContainer& screen = splashScreen(index);
    DisplayObject& top = *screen.getChildByName("top");
    DisplayObject& down = *screen.getChildByName("down");
    const auto topTween = moveY(top, -top.height(), SPLASH_HIDE_TIME, Transitions::EASE_IN);
    const auto downTween = moveY(down, _boundsHeight, SPLASH_HIDE_TIME, Transitions::EASE_IN);
    // The index is copied, so the screen hidden at the end is the one that was raised, whatever
    // splashIndex holds by then.
    downTween->setOnComplete(_life.guard([this, index, callback = std::move(callback)] {
        ClassState& s = state();
        s.splashShown = false;
        s.fadeCompleteSignal.dispatch();
        // A fade lowered while the bars went up keeps the fader shown.
        if (!s.fadeTrigger.triggerValue()) _faderView->setVisible(false);
        splashScreen(index).setVisible(false);
        if (callback) callback();
    }));
    TweenAnimationUtils::juggler().add(topTween);
    TweenAnimationUtils::juggler().add(downTween);
}

// The text is emptied as well as hidden, so the next fade-in shows none unless setFadeText is
// called again.
void FaderEffector::hideFadeText() {
    _fadeText->setVisible(false);
    _fadeText->setText("");
}

// The index must be below the number of screens; the cast relies on the type check in setUp.
DisplayObjectContainer& FaderEffector::splashScreen(size_t index) const {
    return static_cast<DisplayObjectContainer&>(*_screens->getChildAt(static_cast<int>(index)));
}

}  // namespace game
