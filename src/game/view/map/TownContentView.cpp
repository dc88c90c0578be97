/*
 * Assembles a town from its drawing, an animation layer and pins, and derives the scroll limits
 * from the background's size. setTownClip() comes first: it finds the places that addLocation()
 * needs and gives the size that setTownAnimation() masks to. Zoom arrives through
 * unscaleChildren() and is only stored, to be used when the limits are next asked for.
 */
#include "game/view/map/TownContentView.h"

#include "game/model/location/GameLocation.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/display/Quad.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// Goes through the object's own shared pointer, so the result shares ownership; null comes back
// for a missing object or one that is no container.
std::shared_ptr<DisplayObjectContainer> containerOf(DisplayObject* object) {
    return object ? std::dynamic_pointer_cast<DisplayObjectContainer>(object->sharedSelf()) : nullptr;
}

}  // namespace

TownContentView::TownContentView() : ScreenContent(true) {}

void TownContentView::setTownClip(const std::shared_ptr<platform::anim::TimelineMovie>& clip) {
    _town = clip;
    if (!clip) return;
    _plan = containerOf(clip->getChildByName(PLAN));
    _places = _plan ? containerOf(_plan->getChildByName(PLACES)) : nullptr;
    DisplayObject* background = clip->getChildByName(BACKGROUND);
    _background = background ? background->sharedSelf() : nullptr;
    // The town covers the screen: nothing under it shows through.
    if (_background) _background->setBlendMode(platform::render::BlendMode::None);
    // The plan is only hidden, not removed, since its markers are still looked up by name later.
    if (_plan) _plan->setVisible(false);
    addClip(clip);
}

void TownContentView::setTownAnimation(const std::shared_ptr<platform::anim::TimelineMovie>& clip) {
    _animation = clip;
    if (!clip) return;
    _animationHolder = std::make_shared<platform::display::Sprite>();
    _animationHolder->setName("town_animation");
    _animationHolder->setTouchable(false);
    clip->setPosition(0, 0);
    _animationHolder->addChild(clip);
    // Without a town the mask falls back to the animation's own size.
    const float width = _town ? _town->width() : clip->width();
    const float height = _town ? _town->height() : clip->height();
    _animationHolder->setMask(std::make_shared<platform::display::Quad>(width, height));
    addClip(_animationHolder);
}

std::shared_ptr<DisplayObject> TownContentView::addLocation(const std::shared_ptr<GameLocation>& location) {
    if (!location) return nullptr;
    // The marker is sought before the pin is made, so a location without one leaves nothing
    // behind.
    auto marker = getLocationPlace(*location);
    if (!marker) return nullptr;
    const auto pin = makePin(location, marker);
    pin->setName(location->locationName());
    addClip(pin);
    return marker;
}

std::shared_ptr<DisplayObject> TownContentView::getLocationPlace(const GameLocation& location) const {
    if (!_places) return nullptr;
    DisplayObject* marker = _places->getChildByName(location.locationName());
    return marker ? marker->sharedSelf() : nullptr;
}

void TownContentView::stopAnimation() {
    if (!_town || !_animation) return;
    _town->stop();
    _animation->stop();
}

void TownContentView::startAnimation() {
    if (!_town || !_animation) return;
    _town->play();
    _animation->play();
}

void TownContentView::unscaleChildren(double zoom, double) {
    _zoom = zoom;
}

int TownContentView::maxHorizontalScroll() {
    if (!_background) return 0;
    // A background 2000 wide at zoom 1.5 in a view port of 1024 gives 3000 - 1024 = 1976;
    // fractions are cut off.
    return static_cast<int>(_background->width() * _zoom - viewPortWidth());
}

int TownContentView::maxVerticalScroll() {
    if (!_background) return 0;
    return static_cast<int>(_background->height() * _zoom - viewPortHeight());
}

void TownContentView::applyScale() {
    invalidate();
}

void TownContentView::adjustMaxScrollPositions(float& maxHorizontal, float& maxVertical) {
    // Until there is a background the limits passed in stay as they are.
    if (!_background) return;
    maxHorizontal = static_cast<float>(maxHorizontalScroll());
    maxVertical = static_cast<float>(maxVerticalScroll());
}

void TownContentView::dispose() {
    if (_animation) {
        // The list holds its own shared pointers, so each layer lives through its removal. The
        // holder goes after the animation, which is its child.
        for (const std::shared_ptr<DisplayObject>& layer :
             {_background, std::static_pointer_cast<DisplayObject>(_town),
              std::static_pointer_cast<DisplayObject>(_animation)})
            if (layer) layer->removeFromParent(true);
        if (_animationHolder) _animationHolder->removeFromParent(true);
        _background.reset();
        _town.reset();
        _animation.reset();
        _animationHolder.reset();
        _plan.reset();
        _places.reset();
    }
    // The callback is dropped with or without an animation, which releases whatever it captured.
    _callBack = nullptr;
    ScreenContent::dispose();
}

}  // namespace game
