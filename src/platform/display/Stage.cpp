/*
 * Drives the two trees of the screen, its own children and the native overlay, through frames,
 * hits and rendering. The overlay comes first in hit tests and last in drawing, so what is seen on
 * top is also touched first. Enter-frame events go to cached lists of listeners, which one shared
 * flag marks as stale for both trees. Observers and visitors work from snapshots, because their
 * callbacks may change the lists or the trees.
 */
#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/display/Event.h"

namespace platform::display {

Stage::Stage(int width, int height, uint32_t color) : _width(width), _height(height), _color(color) {
    _overlay = std::make_shared<NativeOverlay>(*this);
}

Stage::~Stage() = default;

void Stage::setSize(int width, int height) {
    // An unchanged size sends no event. Otherwise both fields are set before the dispatch, so
    // listeners read the new size.
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    ResizeEvent event(width, height);
    dispatchEvent(event);
}

void Stage::advanceTime(double seconds) {
    // Both trees get the same event object, the stage's tree first. A change made by its listeners
    // is already seen when the overlay's turn comes.
    EnterFrameEvent event(seconds);
    broadcast(*this, _stageListening, event);
    broadcast(*_overlay, _overlayListening, event);
}

void Stage::dispatchKey(const runtime::KeyEvent& key) {
    KeyboardEvent event(key.down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, key.key, key.ctrl,
                        key.shift, key.alt);
    dispatchEvent(event);
}

DisplayObject* Stage::hitTestStage(Point point) {
    if (DisplayObject* hit = _overlay->hitTest(point)) return hit;
    return hitTest(point);
}

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (!geometry::contains(Rect{0, 0, static_cast<float>(_width), static_cast<float>(_height)}, local.x,
                            local.y))
        return nullptr;
    // The children are asked first; the stage is the answer only for a point inside its area that
    // hits none of them.
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    return this;
}

Rect Stage::getBounds(const DisplayObject* targetSpace) {
    const Matrix m = getTransformationMatrix(targetSpace);
    // The bounds are the stage's fixed area, whatever its children cover.
    return geometry::transformRect(m, Rect{0, 0, static_cast<float>(_width), static_cast<float>(_height)});
}

void Stage::renderFrame(render::Painter& painter) {
    painter.beginFrame(_width, _height, _color);
    RenderContext context(painter);
    if (visible()) {
        context.matrix = transformationMatrix();
        context.alpha = alpha();
        DisplayObjectContainer::render(context);
    }
    if (_overlay->visible()) {
        // The overlay starts from its own matrix and alpha, so moving or fading the stage leaves
        // it as it is. The context is reused, so the blend mode is reset too.
        context.matrix = _overlay->transformationMatrix();
        context.alpha = _overlay->alpha();
        context.blendMode = render::BlendMode::Normal;
        _overlay->render(context);
    }
    painter.endFrame();
}

void Stage::addObserver(StageObserver* observer) {
    // Null and repeated observers are ignored. Only the pointer is kept, so an observer must
    // remove itself before it is destroyed.
    if (observer && std::find(_observers.begin(), _observers.end(), observer) == _observers.end())
        _observers.push_back(observer);
}

void Stage::removeObserver(StageObserver* observer) {
    std::erase(_observers, observer);
}

void Stage::notifyObservers(DisplayObject& object, bool added) {
    // A copy: an observer may remove itself.
    const auto observers = _observers;
    for (StageObserver* observer : observers) {
        // Checked against the live list, since an earlier observer in this loop may have removed
        // this one. An observer added meanwhile is not in the copy and misses this call.
        if (std::find(_observers.begin(), _observers.end(), observer) == _observers.end()) continue;
        if (added)
            observer->objectAddedToStage(object);
        else
            observer->objectRemovedFromStage(object);
    }
}

void Stage::forEachObject(const std::function<void(DisplayObject&)>& visit) {
    // Shared pointers keep the objects alive while visits change the tree; those that have left
    // the stage by their turn are skipped.
    std::vector<std::shared_ptr<DisplayObject>> objects;
    collectSubtree(objects);
    _overlay->collectSubtree(objects);
    for (const auto& object : objects)
        if (object->stage() == this) visit(*object);
}

void Stage::broadcast(DisplayObjectContainer& root, Listening& listening, Event& event) {
    if (_enterFrameListenersChanged) {
        // Both lists become invalid here, because the flag does not tell which tree changed. It is
        // cleared before gathering and dispatch, so a change made by a listener counts for the
        // next broadcast.
        _stageListening.valid = _overlayListening.valid = false;
        _enterFrameListenersChanged = false;
    }
    if (!listening.valid) {
        listening.objects.clear();
        collectListening(root, listening.objects);
        listening.valid = true;
    }
    // Held alive first, so listeners may change the tree; nested broadcasts use the
    // buffer beyond this one's slice.
    const size_t begin = _broadcastBuffer.size();
    for (DisplayObject* object : listening.objects) _broadcastBuffer.push_back(object->sharedSelf());
    const size_t end = _broadcastBuffer.size();
    for (size_t i = begin; i < end; ++i) {
        // A copy and not a reference: a nested broadcast can grow the buffer and move its
        // elements.
        std::shared_ptr<DisplayObject> object = _broadcastBuffer[i];
        if (object->stage() == this) object->dispatchEvent(event);
    }
    _broadcastBuffer.resize(begin);
}

void Stage::collectListening(DisplayObject& object, std::vector<DisplayObject*>& out) {
    if (object.hearsEnterFrame()) out.push_back(&object);
    if (auto* container = object.asContainer()) {
        for (const auto& child : container->children()) collectListening(*child, out);
    }
}

}  // namespace platform::display
