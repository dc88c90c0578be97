/*
 * Turns the current step's condition into arrows, hint bubbles and zoom lessons on the display
 * tree, and completes dialog steps on a timer. After inject, initialize subscribes to the signals,
 * asks for pointers and runs a first condition update. That update handles room items and zoom
 * lessons, while other targets arrive through the show-item signal. An arrow is positioned in its
 * loaded callback, which then creates the hint; the hint is positioned once it is reported ready.
 * The weak _arrow and _hint link these stages, and destroy ends them all.
 */
#include "game/view/tutorial/StackItemsMediator.h"

#include <algorithm>

#include "game/asset/common/tutorials/TutorialStepAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/model/ScreenSize.h"
#include "game/model/targetRequest/IDisplayTargetConditionParams.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/tutorials/ConditionBase.h"
#include "game/model/tutorials/TutorialEvent.h"
#include "game/model/tutorials/TutorialStepImpl.h"
#include "game/notify/NtfAnimatedObjectReady.h"
#include "game/notify/NtfConditionUpdate.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfDisplayTargetRequest.h"
#include "game/notify/NtfFindItemInRoom.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfTutorZoomed.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/Links.h"
#include "game/view/controlMenu/tasksMenu/TaskView.h"
#include "game/view/hint/HinterView.h"
#include "game/view/laboratory/CraftBlueprintView.h"
#include "game/view/map/PinPlacementView.h"
#include "game/view/room/RoomItemView.h"
#include "game/view/room/RoomView.h"
#include "game/view/targetRequest/DisplayTargetRequest.h"
#include "game/view/tutorial/StackStepView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/render/Painter.h"

namespace game {

namespace pd = platform::display;

namespace {

// The nearest ancestor (or the object itself) of class T.
template <class T>
T* ancestorOf(pd::DisplayObject* object) {
    for (pd::DisplayObject* at = object; at; at = at->parent())
        if (auto* found = dynamic_cast<T*>(at)) return found;
    return nullptr;
}

// The product of the scales of an object and its ancestors.
pd::Point globalScale(pd::DisplayObject* object) {
    // A null object skips the loop and gives {1, 1}, so naturalSize also works on an object
    // without a parent.
    pd::Point scale{1, 1};
    for (pd::DisplayObject* at = object; at; at = at->parent()) {
        scale.x *= at->scaleX();
        scale.y *= at->scaleY();
    }
    return scale;
}

// Gives `object` its natural size inside its parent, keeping a flip.
void naturalSize(pd::DisplayObject& object) {
    const pd::Point parent = globalScale(object.parent());
    // Under ancestors whose scales multiply to 0.5 the object gets 2, and 0.5 * 2 shows it at 1. A
    // zero product can't be divided by, so 1 is used.
    object.setScaleX(parent.x != 0 ? 1 / parent.x : 1);
    object.setScaleY(parent.y != 0 ? 1 / parent.y : 1);
}

// Arrows are known by name and hints by type, so whatever clearPointers should remove as an arrow
// must carry ARROW_NAME, even the invisible stand made in onShowTutorItem.
bool isPointer(const pd::DisplayObject& child) {
    return child.name() == StackItemsMediator::ARROW_NAME ||
           dynamic_cast<const HinterView*>(&child) != nullptr;
}

}  // namespace

void StackItemsMediator::inject(platform::mvc::Injector& in) {
    _injector = &in;
    std::shared_ptr<IStackItemsView> view;
    in.fill(view, _ntfPointerRequest, _ntfTargetRequest, _ntfFindItem, _ntfHintReady);
    // The one step view of this kind is the stack step view.
    _view = std::dynamic_pointer_cast<StackStepView>(view);
    // Both of these may stay null: without a screen size the viewport reads as 0 by 0 and the UI
    // scale as 1, and without a painter no spot is made.
    fillIfMapped(in, _screenSize);
    fillIfMapped(in, _painter);
}

void StackItemsMediator::initialize() {
    // _view is null when the injected view is not a StackStepView; nothing is subscribed then, and
    // destroy returns early as well.
    if (!_view || !_view->tutorialStep()) return;
    auto& in = *_injector;
    _zoomed = in.getInstance<NtfTutorZoomed>()->add([this](int) { onZoomed(); });
    _deactivated = in.getInstance<NtfDeactivateStep>()->add([this] {
        // The member is emptied before the call, so the clean-up runs once however often the
        // signal comes. Forgetting the arrow below makes placeHint return early for a hint that
        // becomes ready afterwards.
        if (_deactivation) std::exchange(_deactivation, nullptr)();
        if (dynamic_cast<AnimatedWindowView*>(_arrow.lock().get())) _arrow.reset();
    });
    _updated = in.getInstance<NtfConditionUpdate>()->add(
        [this](const std::shared_ptr<ICondition>& condition) { onConditionUpdate(condition); });
    _showItem = in.getInstance<NtfShowTutorItem>()->add(
        [this](const std::shared_ptr<pd::DisplayObject>& object, pd::Point point,
               const std::string& placement) { onShowTutorItem(object, point, placement); });
    // The spot needs a painter and a viewport that isn't empty. When there is none, setHint
    // inserts its bubble at index 0 instead of 1.
    if (_painter && viewWidth() > 0 && viewHeight() > 0)
        _view->addSpot(*_painter, static_cast<unsigned>(viewWidth()), static_cast<unsigned>(viewHeight()));
    const auto& step = _view->tutorialStep();
    const auto& condition = step->condition();
    // A search whose "index" names no item waits for a skip with nothing pointed at.
    const bool waitsForNothing = condition->typeID() == "stack" &&
                                 !TutorialEvent::isZoom(condition->tutorEventType()) &&
                                 !condition->items().empty() && condition->targets().empty();
    if (!waitsForNothing) {
        platform::core::Value ids = platform::core::Value::list();
        for (const auto& id : condition->items()) ids.push(platform::core::Value(id));
        // The show-item subscription has to exist before this dispatch, or an answer sent during
        // it would be lost.
        _ntfPointerRequest->dispatch(ids, condition->locationId());
    }
    // The first pass is run directly, so room items and zoom lessons appear without waiting for an
    // update signal.
    onConditionUpdate(condition);
}

// The loaded callbacks hold a raw this and share this flag, so it is cleared before anything else:
// a picture that finishes loading later then leaves the mediator alone.
void StackItemsMediator::destroy() {
    *_alive = false;
    if (!_view) return;
    _zoomed.reset();
    _deactivated.reset();
    _updated.reset();
    _showItem.reset();
    _hintReady.reset();
    // A room item's arrow hangs in the room, not in the step view, so clearing _view below would
    // not reach it.
    if (_cleanUp) std::exchange(_cleanUp, nullptr)();
    _deactivation = nullptr;
    _zoomAction = nullptr;
    // The hints leave first: a bubble takes itself off its parent as it closes.
    clearPointers(*_view);
    _view->dispose();
}

float StackItemsMediator::uiScale() const {
    // Only the horizontal scale is read, and 1 stands in when there is no screen size or no scale.
    const auto& scale = _screenSize ? _screenSize->uiScale() : std::nullopt;
    return scale ? static_cast<float>(scale->scaleX()) : 1.0f;
}

float StackItemsMediator::viewWidth() const {
    return _screenSize ? static_cast<float>(_screenSize->currentScreenWidth()) : 0;
}

float StackItemsMediator::viewHeight() const {
    return _screenSize ? static_cast<float>(_screenSize->currentScreenHeight()) : 0;
}

// Tutor id "a" with message "b" looks up "tutor_dialogs/a/b". With no localization controller the
// result is NO_KEY_FOUND followed by that key.
std::string StackItemsMediator::hintText() const {
    const auto& asset = _view->tutorialStep()->tutorialStepAsset();
    // The key is looked up, never used otherwise: a missing one shows the missing-key text.
    const std::string key = std::string(HINT_SECTION) + "/" + asset->tutorId() + "/" + asset->hintMessage();
    const auto texts = LocalizationController::instance();
    return texts ? texts->getString(key) : LocalizationController::NO_KEY_FOUND + key;
}

void StackItemsMediator::clearPointers(pd::DisplayObjectContainer& container) {
    // The matches are collected first because closing a hint or removing a child changes the child
    // list, which must not happen while it is being walked. The shared pointers also keep each
    // child alive until it has been handled.
    std::vector<std::shared_ptr<pd::DisplayObject>> found;
    for (const auto& child : container.children())
        if (isPointer(*child)) found.push_back(child);
    for (const auto& child : found) {
        if (auto* hint = dynamic_cast<HinterView*>(child.get()))
            hint->close();
        else
            container.removeChild(child);
    }
}

// Every placement except "bottom" passes "bottom" as the picture's position. placeHint reads
// position() to tell a flipped arrow, so the two must be changed together.
std::shared_ptr<AnimatedWindowView> StackItemsMediator::makeArrow(const std::string& placement,
                                                                  std::function<void()> loaded) {
    // The arrow's picture points up: an arrow above its target is turned to point down.
    auto arrow = std::make_shared<AnimatedWindowView>(Links::ARROW, true, std::move(loaded),
                                                      placement == "bottom" ? "" : "bottom", true);
    arrow->setName(ARROW_NAME);
    arrow->setTouchable(false);
    return arrow;
}

void StackItemsMediator::onConditionUpdate(const std::shared_ptr<ICondition>& condition) {
    const auto& step = _view->tutorialStep();
    // The signal may carry another step's condition, so only the very object this step holds is
    // accepted; a null one is ignored too.
    if (!condition || condition.get() != static_cast<ICondition*>(step->condition().get())) return;
    // The old action refers to an arrow that this update may remove, so it is dropped before new
    // pointers are made.
    _zoomAction = nullptr;
    const auto request = std::make_shared<DisplayTargetRequest>(condition->targets());
    // The results are read straight after the dispatch, so only answers given during it are seen.
    _ntfTargetRequest->dispatch(request);
    const std::string& event = condition->tutorEventType();
    if (TutorialEvent::isZoom(event)) {
        clearPointers(*_view);
        showZoomLesson(event);
        return;
    }
    for (const auto& object : request->requestResults()) {
        if (!object) continue;
        // Clearing before pointing keeps repeated updates from stacking arrows in one parent.
        // Objects that aren't room items get no arrow here; theirs are made in onShowTutorItem.
        if (auto* parent = object->parent()) clearPointers(*parent);
        if (dynamic_cast<RoomItemView*>(object.get())) pointAtRoomItem(object);
    }
}

void StackItemsMediator::showZoomLesson(const std::string& event) {
    const auto alive = _alive;
    // The callback must exist before the object it refers to, so it shares an empty holder that is
    // filled after construction and before the object joins the tree. The pointer is weak, since
    // an object owning itself through its own callback would never be freed. The arrows below use
    // the same pattern.
    const auto self = std::make_shared<std::weak_ptr<AnimatedWindowView>>();
    auto lesson = std::make_shared<AnimatedWindowView>(
        event == TutorialEvent::TUTOR_ZOOM ? ZOOM_SOURCE : ZOOM_MIN_SOURCE, true, [this, alive, self] {
            const auto held = self->lock();
            if (!*alive || !held) return;
            held->setScale(uiScale());
            // Measured after scaling, because the scale changes the bounds. Subtracting bounds.x
            // allows for content that doesn't start at the origin: with a view 1000 wide, bounds.x
            // -50, width 300 and the lesson at x 0, the new x is 350 + 50 = 400, which puts the
            // left edge at 350.
            const pd::Rect bounds = held->getBounds(held->parent());
            held->setPosition(held->x() + (viewWidth() - bounds.width) / 2 - bounds.x,
                              held->y() + (viewHeight() - bounds.height) / 2 - bounds.y);
            setHint(held, nullptr);
        });
    *self = lesson;
    lesson->setName(ZOOM_NAME);
    lesson->setTouchable(false);
    _view->addChild(lesson);
}

// With a view 800 high the limit is 100. An item at y 100 with height 80 has its centre at 140: if
// its top on screen is 150 the arrow's place is 140 - 20 = 120, and if it is 60 the arrow is
// flipped and the place is 140. A top exactly at the limit is not flipped.
pd::Point StackItemsMediator::roomArrowPlace(pd::Rect item, float topOnScreen, float viewHeight,
                                             bool& flipped) {
    const float centreX = item.x + item.width / 2;
    const float centreY = item.y + item.height / 2;
    flipped = topOnScreen < viewHeight / 8;
    return {centreX, flipped ? centreY : centreY - item.height / 4};
}

void StackItemsMediator::pointAtRoomItem(const std::shared_ptr<pd::DisplayObject>& item) {
    auto* parent = item->parent();
    if (!parent) return;
    // Two measures are needed: the bounds in the parent place the arrow, while the bounds on the
    // screen decide the flip, which is judged against the viewport.
    const pd::Rect local = item->getBounds(parent);
    const float top = item->getBounds(nullptr).y;
    bool flipped = false;
    const pd::Point place = roomArrowPlace(local, top, viewHeight(), flipped);
    const auto alive = _alive;
    const auto self = std::make_shared<std::weak_ptr<AnimatedWindowView>>();
    const auto weakParent = std::weak_ptr<pd::DisplayObject>(parent->shared_from_this());
    auto arrow = makeArrow(flipped ? "bottom" : "top", [this, alive, self, place, flipped] {
        const auto held = self->lock();
        if (!*alive || !held) return;
        // The height depends on the scale, so the size is set before the position. For a place at
        // y 120 and a height of 40 the arrow goes to 100, or to 140 when flipped.
        naturalSize(*held);
        // The picture is centred: its tip comes to the place.
        held->setPosition(place.x, place.y + (flipped ? 1 : -1) * held->height() / 2);
        setHint(held, static_cast<pd::DisplayObjectContainer*>(held->parent()));
    });
    *self = arrow;
    parent->addChild(arrow);
    // Lets destroy remove the pointers from the room; the weak pointer allows the room to be gone
    // by then.
    _cleanUp = [weakParent] {
        if (const auto container = std::dynamic_pointer_cast<pd::DisplayObjectContainer>(weakParent.lock()))
            clearPointers(*container);
    };
    _ntfFindItem->dispatch(arrow);
    // A new room zoom changes the ancestors' scale, so the arrow's own scale is worked out again,
    // and then the hint is laid out from the arrow's new bounds. Capturing this without the alive
    // flag is fine as long as destroy drops the action.
    _zoomAction = [this, self] {
        const auto held = self->lock();
        if (!held || !held->parent()) return;
        naturalSize(*held);
        if (const auto hint = _hint.lock()) placeHint(*hint);
    };
}

void StackItemsMediator::onZoomed() {
    if (_zoomAction) _zoomAction();
}

// Handles three cases: "none" shows a hint without an arrow, a locking step puts the arrow in the
// step view, and otherwise it goes into a container near the target. Only "none" uses the point;
// arrows are placed from the target's bounds once loaded.
void StackItemsMediator::onShowTutorItem(const std::shared_ptr<pd::DisplayObject>& object, pd::Point point,
                                         const std::string& placement) {
    if (!object) return;
    // No point given: the object's own place on the screen.
    if (point.x == 0 && point.y == 0) point = object->localToGlobal({0, 0});
    const bool visible = object->visible();
    const bool locks = _view->tutorialStep()->lockScreen();
    if (placement == "none") {
        if (!visible) return;
        // An invisible quad over the object gives the hint something with bounds to stand against.
        // Its sides are at least 1, so an object 0 wide and 40 high gets a quad of 1 by 40.
        auto stand =
            std::make_shared<pd::Quad>(std::max(1.0f, object->width()), std::max(1.0f, object->height()));
        stand->setName(ARROW_NAME);
        stand->setAlpha(0);
        stand->setTouchable(false);
        stand->setPosition(point.x, point.y);
        _view->addChild(stand);
        // When the object sits two levels below a pin view, the hint is placed against the whole
        // pin instead of the stand.
        auto* grand = object->parent() ? object->parent()->parent() : nullptr;
        if (auto* pin = dynamic_cast<PinPlacementView*>(grand))
            setHint(pin->shared_from_this(), nullptr);
        else
            setHint(stand, nullptr);
        return;
    }
    const auto self = std::make_shared<std::weak_ptr<AnimatedWindowView>>();
    const auto alive = _alive;
    const std::weak_ptr<pd::DisplayObject> target = object;
    auto arrow = makeArrow(placement, [this, alive, self, target, placement, locks, visible] {
        const auto held = self->lock();
        const auto pointed = target.lock();
        // The target is held weakly, so a loading arrow doesn't keep it alive; if it is gone,
        // nothing is placed. A target that was invisible at the request gets a hidden arrow and no
        // hint.
        if (!*alive || !held || !pointed) return;
        placeTargetArrow(held, pointed, placement, !locks);
        if (visible)
            setHint(held, locks ? nullptr : static_cast<pd::DisplayObjectContainer*>(held->parent()));
    });
    *self = arrow;
    arrow->setVisible(visible);
    if (locks) {
        _view->addChild(arrow);
        return;
    }
    // The first match wins: a button that is the direct parent, then the nearest blueprint card at
    // or above the object, then the object itself if it can have children, and last its parent.
    // With none of these the arrow is released without being shown.
    pd::DisplayObjectContainer* container = nullptr;
    if (auto* parent = object->parent(); parent && dynamic_cast<UIButton*>(parent))
        container = parent;
    else if (auto* card = ancestorOf<CraftBlueprintView>(object.get()))
        container = card;
    else
        container = dynamic_cast<pd::DisplayObjectContainer*>(object.get());
    if (!container) container = object->parent();
    if (!container) return;
    container->addChild(arrow);
    const auto weakContainer = std::weak_ptr<pd::DisplayObject>(container->shared_from_this());
    // Removes the pointers from the target's container when the step is deactivated, if that
    // container still exists.
    _deactivation = [weakContainer] {
        if (const auto held = std::dynamic_pointer_cast<pd::DisplayObjectContainer>(weakContainer.lock()))
            clearPointers(*held);
    };
}

void StackItemsMediator::placeTargetArrow(const std::shared_ptr<AnimatedWindowView>& arrow,
                                          const std::shared_ptr<pd::DisplayObject>& object,
                                          const std::string& placement, bool inContainer) {
    const bool bottom = placement == "bottom";
    if (inContainer) {
        auto* container = arrow->parent();
        // Bounds of (20, 10, 60, 40) in another container put the arrow at (50, 10), or (50, 50)
        // for "bottom". When the object is its own container, its bounds' origin is left out,
        // giving (30, 0) or (30, 40).
        const pd::Rect bounds = object->getBounds(container);
        const bool inCard = dynamic_cast<CraftBlueprintView*>(container) && container != object.get();
        const float x = inCard ? bounds.x + bounds.width / 2
                               : bounds.width / 2 + (container == object.get() ? 0 : bounds.x);
        const float y = (inCard || container != object.get() ? bounds.y : 0) + (bottom ? bounds.height : 0);
        arrow->setPosition(x, y);
        naturalSize(*arrow);
        return;
    }
    // Screen points: the middle of the target's top edge (its bottom edge for "bottom").
    const pd::Rect global = object->getBounds(nullptr);
    float offsetX = 0;
    float offsetY = 0;
    // Both offsets come from the width: a task view 200 wide moves the arrow 10 to the right and
    // 50 down.
    if (dynamic_cast<TaskView*>(object.get())) {
        offsetX = 0.05f * global.width;
        offsetY = 0.25f * global.width;
    }
    const float x = global.x + global.width / 2 + offsetX;
    const float y = global.y + offsetY + (bottom ? global.height : 0);
    // Half the arrow's height brings its tip to the edge: with the edge at y 300 and a height of
    // 40 it goes to 280, or 320 for "bottom".
    arrow->setPosition(x, y + (bottom ? 1 : -1) * arrow->height() / 2);
}

void StackItemsMediator::setHint(const std::shared_ptr<pd::DisplayObject>& arrow,
                                 pd::DisplayObjectContainer* container) {
    // One bubble is kept at a time, so the earlier one is closed before _hint is replaced.
    if (const auto earlier = _hint.lock()) earlier->close();
    _arrow = arrow;
    auto hint = std::make_shared<HinterView>("", hintText());
    hint->setTouchable(false);
    _hint = hint;
    // The signal may announce another hint, hence the identity check. It is connected before the
    // bubble is added, so that a ready signal raised while adding is not missed.
    _hintReady = _ntfHintReady->add([this](const std::shared_ptr<HinterView>& ready) {
        if (ready && ready.get() == _hint.lock().get()) placeHint(*ready);
    });
    if (container)
        container->addChild(hint);
    else
        _view->addChildAt(hint, _view->spot() ? 1 : 0);
}

// A 200 by 100 background at scale 0.5 measures 100 by 50. In an 800 by 600 view, an unflipped
// arrow at (100, 300) of 40 by 60 has its top middle at (120, 300), so the bubble goes to (140,
// 250); with the arrow at x 700 it goes to x 720 - 20 - 100 = 600.
pd::Point StackItemsMediator::hintPlace(pd::Rect arrow, bool animation, bool flipped, float backgroundWidth,
                                        float backgroundHeight, float uiScale, float viewWidth,
                                        float viewHeight, float extra) {
    pd::Point at{arrow.x + arrow.width / 2, arrow.y};
    const float width = backgroundWidth * uiScale;
    const float height = backgroundHeight * uiScale;
    if (animation) {
        if (!flipped) at.y -= height;
        if (at.x > viewWidth / 2)
            at.x -= arrow.width / 2 + width + extra;
        else
            at.x += arrow.width / 2 + extra;
    } else {
        // Without an arrow picture the bubble stands left of the middle with a gap of a sixth of
        // its width: for 120 it moves 140, leaving 20.
        at.x -= width * 7 / 6;
        at.y -= height;
    }
    // The lower limit is applied last, so a bubble larger than the view starts at 0 and overflows
    // to the right or bottom: 900 in a view of 800 gives -100, then 0.
    at.x = std::min(at.x, viewWidth - width);
    at.y = std::min(at.y, viewHeight - height);
    at.x = std::max(at.x, 0.0f);
    at.y = std::max(at.y, 0.0f);
    return at;
}

void StackItemsMediator::placeHint(HinterView& hint) {
    const auto arrow = _arrow.lock();
    auto* background = hint.background();
    // Without a background there is no size to lay out yet; the ready signal calls this again.
    if (!arrow || !background || !hint.parent()) return;
    auto* animation = dynamic_cast<AnimatedWindowView*>(arrow.get());
    // A flipped arrow stands below its target (its picture turned the other way).
    const bool flipped = animation && animation->position() != "bottom";
    // In a room the bubble stands in the item layer beside the arrow, at the arrow's scale.
    if (animation && ancestorOf<RoomView>(arrow.get()) && hint.parent() == arrow->parent()) {
        // The bubble's screen size, as elsewhere: the UI scale, whatever the room's zoom.
        naturalSize(hint);
        hint.setScaleX(hint.scaleX() * uiScale());
        hint.setScaleY(hint.scaleY() * uiScale());
        const pd::Rect box = arrow->getBounds(arrow->parent());
        float x = arrow->x();
        float y = arrow->y();
        // The side is chosen by the middle of the layer's content, not of the screen. With content
        // from 0 to 1000, an arrow 40 wide and a bubble 100 wide, an arrow at x 700 gives 580 and
        // one at 300 gives 320.
        const pd::Rect content = arrow->parent()->getBounds(arrow->parent());
        if (x > content.x + content.width / 2)
            x -= box.width / 2 + background->width() * hint.scaleX();
        else
            x += box.width / 2;
        if (!flipped) y -= background->height() * hint.scaleY();
        hint.setPosition(x, y);
        // The arrow and the ready subscription are kept here, because onZoomed places the bubble
        // again from them.
        return;
    }
    // Screen placement is done once, so the subscription is dropped now and the arrow at the end.
    _hintReady.reset();
    // The zoom lesson for TUTOR_ZOOM pushes the bubble a quarter of its width further sideways:
    // 100 for a lesson 400 wide.
    const float extra =
        _view->tutorialStep()->condition()->tutorEventType() == TutorialEvent::TUTOR_ZOOM && animation
            ? arrow->getBounds(nullptr).width / 4
            : 0;
    const pd::Point at =
        hintPlace(arrow->getBounds(nullptr), animation != nullptr, flipped, background->width(),
                  background->height(), hint.scaleX(), viewWidth(), viewHeight(), extra);
    // The place is in screen points, while the bubble's position is relative to its parent.
    const pd::Point local = hint.parent()->globalToLocal(at);
    hint.setPosition(local.x, local.y);
    _arrow.reset();
}

void DialogStepMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _loop);
}

void DialogStepMediator::initialize() {
    // The callback keeps its own reference, so the view lives at least as long as the pending
    // timeout.
    const auto view = _view;
    _timer = _loop->setTimeout(
        [this, view] {
            // The handle is cleared and _done set before the condition completes, so a destroy
            // caused by the completion finds no timer to cancel.
            _timer = 0;
            if (_done || !view->tutorialStep()) return;
            _done = true;
            view->tutorialStep()->condition()->completeCondition();
        },
        DELAY_MS);
}

void DialogStepMediator::destroy() {
    _done = true;
    if (_timer) _loop->cancel(std::exchange(_timer, 0));
    _view->dispose();
}

}  // namespace game
