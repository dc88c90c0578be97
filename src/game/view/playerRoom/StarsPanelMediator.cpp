/*
 * Keeps the comfort stars panel placed, drawn and tappable, and plays its part in one tutorial
 * step. Once the clip is in, completed() scales and places the view, connects the signals and
 * draws the stars. The tutorial runs as a chain: a health change leads to checkTutorial, which
 * starts the manual step and waits for a pointer request; that request shows the marker and starts
 * listening for global points; a point on the panel reports the target and opens the comfort
 * window. The connections live in scoped members, which destroy() resets before the base class is
 * torn down.
 */
#include "game/view/playerRoom/StarsPanelMediator.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/NativeRoot.h"
#include "game/model/ScreenSize.h"
#include "game/model/playerRoom/ComfortStars.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfDecorUpgradeComplete.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfUserProfileHealthChanged.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/view/controlMenu/top/TopMenuView.h"
#include "game/view/playerRoom/StarFill.h"
#include "game/view/playerRoom/StarsPanelView.h"
#include "game/view/playerRoom/windows/PlayerRoomInfoView.h"
#include "game/view/utils/ScreenUtils.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

namespace game {

namespace pd = platform::display;
using platform::core::Value;

StarsPanelMediator::StarsPanelMediator() = default;
StarsPanelMediator::~StarsPanelMediator() = default;

// The bar height is scaled but the drop is not: a bar of 100 at scale 0.5 gives 50, or 70 when the
// ratio is 1.7. A ratio of exactly 1.6 gets no drop.
float StarsPanelMediator::panelY(float barHeight, float scaleY, double ratio) {
    return barHeight * scaleY + (ratio > WIDE_RATIO ? WIDE_DROP : 0.0f);
}

void StarsPanelMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _decor, _windows, _ntfComplete, _ntfWindowRemoved, _ntfHealth, _injector);
}

// A missing clip, or a child of that name that is not a UIShape, gives an empty rectangle, so
// callers get a width and height of 0 and need no null check.
pd::Rect StarsPanelMediator::panelBounds() const {
    const auto& clip = controlClip();
    const auto* shape =
        clip ? dynamic_cast<const UIShape*>(clip->getChildByName(StarsPanelView::BOUNDS)) : nullptr;
    return shape ? shape->rectangle() : pd::Rect{};
}

// Falls back to 1 when the screen has no UI scale yet. The view is scaled by this one value on
// both axes, which is why place() uses it for the width as well.
float StarsPanelMediator::scaleY() const {
    const auto& scale = _screenSize->uiScale();
    return scale ? static_cast<float>(scale->scaleY()) : 1.0f;
}

void StarsPanelMediator::completed() {
    UIControlMediator::completed();
    _completed = _ntfComplete->add(_life.guard([this](const auto&) { drawStars(); }));
    _windowRemoved = _ntfWindowRemoved->add(_life.guard([this](const auto&, bool) { drawStars(); }));
    if (const auto& top = _view->topMenu())
        _topChanged = top->changeSignal().add(_life.guard([this](ScreenSidePanel*) {
            if (const auto& bar = _view->topMenu()) _view->setY(bar->fakeBounds().height * scaleY());
        }));
    _view->setScale(scaleY());
    place();
    _touch = _view->addScopedEventListener<pd::TouchEvent>(pd::TouchEvent::TOUCH,
                                                           [this](pd::TouchEvent& event) { onTouch(event); });
    _health = _ntfHealth->add(_life.guard([this](int, int) { checkTutorial(); }));
    drawStars();
}

// Aligns the panel's right edge with the screen's: a screen 1000 wide and a panel 300 wide at
// scale 0.5 give x = 850. Without a top menu the bar counts as 0 high.
void StarsPanelMediator::place() {
    const float width = panelBounds().width;
    const float bar = _view->topMenu() ? _view->topMenu()->fakeBounds().height : 0;
    const double ratio =
        ScreenUtils::ratio(_screenSize->currentScreenWidth(), _screenSize->currentScreenHeight());
    _view->setPosition(static_cast<float>(_screenSize->currentScreenWidth()) - width * scaleY(),
                       panelY(bar, scaleY(), ratio));
}

// The stars are worked out from the decor at every call and nothing is cached, so a signal handler
// has only to call this. Before the clip is there it does nothing.
void StarsPanelMediator::drawStars() {
    if (const auto& clip = controlClip()) StarFill::draw(*clip, ComfortStars::of(*_decor));
}

void StarsPanelMediator::openComfortWindow() {
    _windows->addWindow(std::make_shared<PlayerRoomInfoView>(PlayerRoomInfoView::COMFORT_INFO));
}

void StarsPanelMediator::onTouch(pd::TouchEvent& event) {
    if (event.getTouch(_view.get(), pd::TouchPhase::Ended)) openComfortWindow();
}

std::string StarsPanelMediator::tutorTargetId() const {
    return _view->windowName() + "#";
}

// The mapping is looked up at each call and may be absent, so callers must be ready for null.
std::shared_ptr<TutorialController> StarsPanelMediator::tutorials() const {
    return _injector->hasMapping<TutorialController>() ? _injector->getInstance<TutorialController>()
                                                       : nullptr;
}

void StarsPanelMediator::checkTutorial() {
    const auto controller = tutorials();
    const auto tutorial = controller ? controller->getTutor(TUTOR) : nullptr;
    // Health changes at other times end here: the tutorial has to exist and stand exactly at
    // TUTOR_STEP.
    if (!tutorial || tutorial->steps() != TUTOR_STEP) return;
    _windows->closeAllWindows();
    // Connected before the step is run, so that a pointer request sent while it starts is heard.
    _pointerRequest = _ntfTutorPointerRequest->add(
        _life.guard([this](const Value& ids, const std::string&) { onPointerRequest(ids); }));
    tutorial->manualRunStep();
}

void StarsPanelMediator::onPointerRequest(const Value& ids) {
    if (!controlClip() || !ids.isList()) return;
    bool named = false;
    // The request carries a list of ids, and entries that are not text are passed over.
    for (const Value& id : ids.asList()) named = named || (id.isText() && id.asText() == tutorTargetId());
    if (!named) return;
    _globalPoint = _ntfSendGlobalTutorPoint->add(_life.guard(
        [this](const std::shared_ptr<pd::TouchEvent>&, const pd::Point& point) { onGlobalPoint(point); }));
    const pd::Rect size = panelBounds();
    const float parentScale = _view->parent() ? _view->parent()->scaleX() : 1.0f;
    const bool wide = NativeRoot::instance() && ScreenUtils::isWideScreen();
    // The marker follows the parent's scale and is smaller on wide screens: a width of 200 under a
    // parent scale of 0.5 gives 100, or 80 when wide. Without a NativeRoot the screen counts as
    // not wide.
    const float factor = parentScale * (wide ? WIDE_MARKER : 1.0f);
    _ntfShowTutorItem->dispatch(std::make_shared<pd::Quad>(size.width * factor, size.height * factor),
                                _view->localToGlobal(pd::Point{_view->x(), _view->y()}), "bottom");
}

void StarsPanelMediator::onGlobalPoint(const pd::Point& point) {
    const auto controller = tutorials();
    // A point counts while a manual step is active and this panel is its target.
    if (!controller || !controlClip() || !controller->manualStepActive() ||
        !controller->isActiveTarget(tutorTargetId()))
        return;
    const pd::Point origin = _view->localToGlobal(pd::Point{0, 0});
    const pd::Rect size = panelBounds();
    if (point.x < origin.x || point.y < origin.y || point.x > origin.x + size.width ||
        point.y > origin.y + size.height)
        return;
    _ntfConditionTargetCLicked->dispatch(tutorTargetId());
    openComfortWindow();
    // Dropped after a hit; a point that misses has returned above and leaves the connection
    // listening for the next one.
    _globalPoint.reset();
}

void StarsPanelMediator::destroy() {
    _life.renew();
    _touch.reset();
    _completed.reset();
    _windowRemoved.reset();
    _health.reset();
    _topChanged.reset();
    _pointerRequest.reset();
    _globalPoint.reset();
    UIControlMediator::destroy();
}

}  // namespace game
