/*
 * Drives the rating window from its hidden start, through the choice of a star, to the store page
 * or a support offer. completed() subscribes to the character notification and then adds the two
 * figures; onCharacterReady() shows the window at the second announcement. animationLoaded() opens
 * the stars to touch, and rated() sends a high score to the store and a low one to showSupport().
 * _closing shuts off input once closeRated() has begun, and _life ties the guarded callbacks to
 * this mediator's lifetime.
 */
#include "game/view/windows/rateUs/RateUsWindowMediator.h"

#include <algorithm>
#include <cmath>

#include "game/GlobalConst.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/CharacterView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UICharacterPanel.h"
#include "game/asset/uiElements/UICharactersPanel.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/BuildSettings.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/cases/CasesList.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/interviews/CharacterPosition.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfCharacterReady.h"
#include "game/utils/StaticConstSheet.h"
#include "game/view/windows/rateUs/RateUsWindowView.h"
#include "platform/core/Log.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/UrlOpener.h"

namespace game {

using platform::core::Log;
using platform::core::Value;
using platform::display::DisplayObjectContainer;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// The characters stand in each panel's left slot.
constexpr int LEFT_ORDER = 1;

}  // namespace

// An empty site gives an empty address, which the support button takes as "nothing to open".
// Russian asks for ru_RU; every other language, an unknown one included, falls back to en_US.
std::string RateUsWindowMediator::feedbackUrl(const std::string& site, const std::string& language) {
    if (site.empty()) return {};
    return site + FEEDBACK_PATH +
           "?lc=" + (language == LocalizationController::LANGUAGE_RU ? "ru_RU" : "en_US");
}

RateUsWindowMediator::RateUsWindowMediator() = default;

RateUsWindowMediator::~RateUsWindowMediator() = default;

void RateUsWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _ntfCharacterReady);
    if (in.hasMapping<CasesList>()) in.fill(_casesList);
    // Without a mapping a default-constructed object stands in, so _settings is not null and later
    // code reads it unchecked. _casesList and _urlOpener may stay null and are tested where they
    // are used.
    _settings =
        in.hasMapping<BuildSettings>() ? in.getInstance<BuildSettings>() : std::make_shared<BuildSettings>();
    if (in.hasMapping<platform::runtime::UrlOpener>()) in.fill(_urlOpener);
}

void RateUsWindowMediator::initialize() {
    deactivateTutorStepForUnlockScreen(std::string(StaticConstSheet::BASE_TUTOR));
    BaseWindowMediator::initialize();
}

void RateUsWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &RateUsWindowMediator::btn_close_onClick);
    table.binding("btn_support_onClick", &RateUsWindowMediator::btn_support_onClick);
}

void RateUsWindowMediator::completed() {
    // The subscription comes before the characters are added, so a figure that announces itself
    // while being added is still counted.
    BaseWindowMediator::completed();
    _characterReady = _ntfCharacterReady->add(
        _life.guard([this](const std::shared_ptr<UIClip>& clip) { onCharacterReady(clip); }));
    // The stars stay deaf until animationLoaded() opens them; a pack without the animation panel
    // therefore leaves them closed for good.
    for (int number = 1; number <= RateUsWindowView::STARS; ++number)
        if (DisplayObjectContainer* star = _view->star(number)) star->setTouchable(false);
    addCharacter(_view->leftPanel(), _settings->rateUsPlayerCharacter, _left);
    addCharacter(_view->rightPanel(), _settings->rateUsSecondCharacter, _right);
    if (DisplayObjectContainer* animation = _view->animationPanel())
        animation->addChild(std::make_shared<AnimatedWindowView>(ANIMATION, true,
                                                                 _life.guard([this] { animationLoaded(); })));
    else
        Log::error("window_rate_us: the pack has no \"animation\" panel; the stars stay closed");
    // Sent at the end of the setup, not when the window becomes visible: a window that stays
    // hidden for lack of a character is counted as opened too.
    statistic(OPENED);
}

// Puts a character into the panel's left slot and records it in `shown`, which removeCharacter()
// needs later. A missing panel, list, id or record leaves `shown` untouched; the window then lacks
// one of the two announcements it waits for.
void RateUsWindowMediator::addCharacter(UICharactersPanel* panel, const std::string& id,
                                        std::shared_ptr<CharacterAsset>& shown) {
    const auto character = _casesList && !id.empty() ? _casesList->getCharacterAsset(id) : nullptr;
    if (!panel || !character) {
        Log::error("window_rate_us: no character \"" + id + "\" " +
                   (panel ? "in the character list" : "panel") + "; the window stays hidden");
        return;
    }
    panel->addCharacter(character, LEFT_ORDER);
    shown = character;
    // A view that does not announce itself gets a callback that sends the notification for it. The
    // callback holds the notification rather than this mediator, so it does not depend on the
    // mediator's life.
    if (const auto view = panel->viewOf(character); view && !view->announces())
        view->setOnReady(
            [ready = _ntfCharacterReady](const std::shared_ptr<UIClip>& clip) { ready->dispatch(clip); });
}

// Undoes addCharacter(). The callback is cleared first, so a figure on its way out can no longer
// announce itself; an empty `shown` makes the call do nothing, which lets destroy() run it after a
// failed add.
void RateUsWindowMediator::removeCharacter(UICharactersPanel* panel, std::shared_ptr<CharacterAsset>& shown) {
    if (!panel || !shown) return;
    if (const auto view = panel->viewOf(shown)) view->setOnReady(nullptr);
    panel->removeCharacter(shown, LEFT_ORDER);
    shown.reset();
}

// Runs at each announcement: scales the figures that are loaded, places the hero panel, then
// counts. The first call sets _ready, the second shows the window, and _shown keeps later ones
// from sliding it in again.
void RateUsWindowMediator::onCharacterReady(const std::shared_ptr<UIClip>& clip) {
    float leftScale = 1;
    // Undistorted: each figure takes the smaller of its two scales.
    for (UICharactersPanel* panel : {_view->leftPanel(), _view->rightPanel()}) {
        auto* view =
            panel ? dynamic_cast<CharacterView*>(panel->leftCharacterPanel().currentChar().get()) : nullptr;
        // A figure whose clip has not arrived is passed over; its own announcement brings it back
        // here.
        if (!view || !view->clip()) continue;
        // With scales of 0.8 across and 0.6 down, both become 0.6, so the figure keeps its
        // proportions and fits the tighter side.
        const float scale = std::min(std::abs(view->scaleX()), std::abs(view->scaleY()));
        view->setScaleX(scale);
        view->setScaleY(scale);
        if (panel == _view->leftPanel()) leftScale = scale;
    }
    DisplayObjectContainer* hero = _view->heroPanel();
    const auto* ancor = _view->ancor();
    // Lifts the panel above the anchor by the height of the scaled figure: an anchor at y 500, a
    // clip 400 high and a left scale of 0.5 give 500 - 200 = 300.
    if (hero && ancor && clip) hero->setY(ancor->y() - clip->getBounds(clip.get()).height * leftScale);
    if (!_ready) {
        _ready = true;
        return;
    }
    if (_shown) return;
    _shown = true;
    // The view hid itself when its clip was set, so it must be made visible before it slides in.
    _view->setVisible(true);
    showWindow();
}

// Called when the background clip has loaded. It brings both inner panels to their starting state,
// with the star panel shown and the support panel hidden, and only then attaches the touch
// listeners.
void RateUsWindowMediator::animationLoaded() {
    if (DisplayObjectContainer* animation = _view->animationPanel())
        animation->setScale(animation->scaleX() / ANIMATION_SCALE);
    if (DisplayObjectContainer* like = _view->likePanel()) like->setVisible(true);
    if (DisplayObjectContainer* support = _view->supportPanel()) support->setVisible(false);
    fillStars(0);
    for (int number = 1; number <= RateUsWindowView::STARS; ++number) {
        DisplayObjectContainer* star = _view->star(number);
        if (!star) continue;
        star->setTouchable(true);
        // Stars are numbered from 1 and the array from 0, so star 5 uses slot 4. The array's size
        // must follow RateUsWindowView::STARS if that changes.
        _starTouches[number - 1] = star->addScopedEventListener(
            TouchEvent::TOUCH,
            _life.guard([this, number](platform::display::Event& event) { onStarTouch(number, event); }));
    }
}

// Shows the "clip" child of stars 1 to upTo and hides the rest: 3 lights the first three, 0 clears
// the row.
void RateUsWindowMediator::fillStars(int upTo) {
    for (int number = 1; number <= RateUsWindowView::STARS; ++number) {
        DisplayObjectContainer* star = _view->star(number);
        if (auto* filled = star ? star->getChildByName("clip") : nullptr) filled->setVisible(number <= upTo);
    }
}

// Pressing, hovering over or dragging on a star previews the score, and the release settles it. A
// touch that is not on this star yields no touch object and is ignored.
void RateUsWindowMediator::onStarTouch(int number, platform::display::Event& event) {
    if (_closing) return;
    auto& touches = static_cast<TouchEvent&>(event);
    const auto* touch = touches.getTouch(_view->star(number));
    if (!touch) return;
    switch (touch->phase()) {
        case TouchPhase::Began:
        case TouchPhase::Hover:
        case TouchPhase::Moved:
            fillStars(number);
            break;
        case TouchPhase::Ended:
            rated(number);
            break;
        case TouchPhase::Stationary:
            break;
    }
}

// Splits at three: 4 and 5 open the store, are recorded with their number and close the window,
// while 1 to 3 are recorded as a support case without the number and keep the window open.
void RateUsWindowMediator::rated(int stars) {
    fillStars(stars);
    if (stars > 3) {
        openStore();
        statistic(STARS, stars);
        closeRated();
        return;
    }
    statistic(SUPPORT);
    showSupport();
}

void RateUsWindowMediator::openStore() {
    if (GlobalConst::IS_IOS())
        Log::warning(
            "window_rate_us: no in-app rating prompt on this platform; the store page opens instead");
    // Without an opener the rating is still recorded and the window still closes, since rated()
    // goes on after this return.
    if (!_urlOpener) {
        Log::warning("window_rate_us: no address opener in this run; the store page is not opened");
        return;
    }
    _urlOpener->open(GlobalConst::ANDROID_URL);
}

// Swaps the star panel for the support panel and the left figure for its sad version. The old
// figure must leave first, because both use the same slot and the same _left.
void RateUsWindowMediator::showSupport() {
    if (DisplayObjectContainer* like = _view->likePanel()) like->setVisible(false);
    // The sad figure's announcement thus counts as a first one: it is scaled and the hero panel
    // placed again, but the window is not slid in a second time.
    _ready = false;
    removeCharacter(_view->leftPanel(), _left);
    addCharacter(_view->leftPanel(), _settings->rateUsPlayerSadCharacter, _left);
    if (DisplayObjectContainer* support = _view->supportPanel()) support->setVisible(true);
}

// Closes the window in every case, even when there is no page or no opener, so the player is not
// held here by a missing setting.
void RateUsWindowMediator::btn_support_onClick(UIButton*) {
    if (_closing) return;
    const std::string url = feedbackUrl(_settings->feedbackSite, LocalizationController::currentLanguage());
    if (url.empty())
        Log::warning("window_rate_us: the build sets no feedback site; nothing is opened");
    else if (_urlOpener)
        _urlOpener->open(url);
    else
        Log::warning("window_rate_us: no address opener in this run; the feedback page is not opened");
    closeRated();
}

void RateUsWindowMediator::btn_close_onClick(UIButton*) {
    if (_closing) return;
    closeRated();
}

void RateUsWindowMediator::closeRated() {
    // Set before anything else, so that further taps on a star or a button during the closing are
    // dropped and no second "closed" case is sent.
    _closing = true;
    statistic(CLOSED);
    closeWindow();
    audioPlayer()->startPlayEffect(CLICK_SOUND);
}

void RateUsWindowMediator::statistic(const std::string& type, int stars) {
    Value args = Value::object();
    args.set("type", type);
    // The number goes only with the star case; for the other types the default 0 would read like a
    // real score.
    if (type == STARS) args.set("stars", stars);
    const Statistics::Case statistic(StatisticsEvent(StatisticsEventType::RATE_US_STATISTIC, args));
}

void RateUsWindowMediator::destroy() {
    // Ended first, ahead of the teardown below, because the guarded callbacks reach into the view
    // and the characters that are released next.
    _life.end();
    for (auto& touch : _starTouches) touch.reset();
    _characterReady.reset();
    if (_view) {
        removeCharacter(_view->leftPanel(), _left);
        removeCharacter(_view->rightPanel(), _right);
    }
    BaseWindowMediator::destroy();
}

}  // namespace game
