/*
 * Holds what display objects share: a transform, visibility, alpha, blend mode, mask and filter,
 * and the conversions between coordinate spaces. Setters store a value and tell the parent through
 * drawStateChanged(); those that affect the transform also mark the matrix stale, and
 * transformationMatrix() composes it when it is next read. Spaces are related by walking the raw
 * `_parent` links. A mask and its maskee point at each other, and setMask() and the destructor
 * keep the two links in step.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/PropertyTable.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace platform::display {

namespace {
// Below this a scale counts as zero in setWidth() and setHeight(), which would otherwise divide by
// it.
constexpr float SCALE_EPSILON = 1e-8f;

float f(double value) {
    return static_cast<float>(value);
}

// Bounds are computed, not changed, by reading the size.
DisplayObject& measured(const DisplayObject& object) {
    return const_cast<DisplayObject&>(object);
}

// Writes go through the setters, so the matrix and the parent's list stay in step. `scale` reads
// scaleX alone: with scales 2 and 3 it gives 2, while writing it sets both.
constexpr NumericProperty<DisplayObject> DISPLAY_OBJECT_PROPERTIES[] = {
    {"x", [](const DisplayObject& o) -> double { return o.x(); },
     [](DisplayObject& o, double v) { o.setX(f(v)); }},
    {"y", [](const DisplayObject& o) -> double { return o.y(); },
     [](DisplayObject& o, double v) { o.setY(f(v)); }},
    {"pivotX", [](const DisplayObject& o) -> double { return o.pivotX(); },
     [](DisplayObject& o, double v) { o.setPivotX(f(v)); }},
    {"pivotY", [](const DisplayObject& o) -> double { return o.pivotY(); },
     [](DisplayObject& o, double v) { o.setPivotY(f(v)); }},
    {"scaleX", [](const DisplayObject& o) -> double { return o.scaleX(); },
     [](DisplayObject& o, double v) { o.setScaleX(f(v)); }},
    {"scaleY", [](const DisplayObject& o) -> double { return o.scaleY(); },
     [](DisplayObject& o, double v) { o.setScaleY(f(v)); }},
    {"scale", [](const DisplayObject& o) -> double { return o.scaleX(); },
     [](DisplayObject& o, double v) { o.setScale(f(v)); }},
    {"rotation", [](const DisplayObject& o) -> double { return o.rotation(); },
     [](DisplayObject& o, double v) { o.setRotation(f(v)); }},
    {"skewX", [](const DisplayObject& o) -> double { return o.skewX(); },
     [](DisplayObject& o, double v) { o.setSkewX(f(v)); }},
    {"skewY", [](const DisplayObject& o) -> double { return o.skewY(); },
     [](DisplayObject& o, double v) { o.setSkewY(f(v)); }},
    {"alpha", [](const DisplayObject& o) -> double { return o.alpha(); },
     [](DisplayObject& o, double v) { o.setAlpha(f(v)); }},
    {"width", [](const DisplayObject& o) -> double { return measured(o).width(); },
     [](DisplayObject& o, double v) { o.setWidth(f(v)); }},
    {"height", [](const DisplayObject& o) -> double { return measured(o).height(); },
     [](DisplayObject& o, double v) { o.setHeight(f(v)); }},
};
}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask may outlive this object, and its `_maskee` is a raw pointer that would dangle. Its
    // parent is told because an object that stops being a mask is drawn again.
    if (_mask) {
        _mask->_maskee = nullptr;
        _mask->drawStateChanged();
    }
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this) throw std::invalid_argument("setMask: an object cannot mask itself");
    if (mask == _mask) return;
    if (_mask) {
        _mask->_maskee = nullptr;
        _mask->drawStateChanged();
    }
    // An object masks one other at most, so a mask in use is first taken from its old maskee. The
    // `mask` argument keeps it alive while that reference is dropped.
    if (mask && mask->_maskee) {
        mask->_maskee->_mask.reset();
        mask->_maskee->drawStateChanged();
    }
    _mask = std::move(mask);
    if (_mask) {
        _mask->_maskee = this;
        _mask->drawStateChanged();
    }
    drawStateChanged();
}

void DisplayObject::setFilter(std::shared_ptr<FragmentFilter> filter) {
    _filter = std::move(filter);
    drawStateChanged();
}

void DisplayObject::setVisible(bool value) {
    if (value == _visible) return;
    _visible = value;
    drawStateChanged();
}

void DisplayObject::setBlendMode(std::optional<render::BlendMode> mode) {
    if (mode == _blendMode) return;
    _blendMode = mode;
    drawStateChanged();
}

void DisplayObject::drawStateChanged() {
    // Without a parent no container's list holds a copy of this state, so there is nothing to
    // invalidate.
    if (_parent) _parent->childDrawStateChanged();
}

namespace {

// A plain quad turned by nothing but scales and moves covers a rectangle of the target.
bool isScissorMask(DisplayObject& mask, const Matrix& matrix) {
    // The exact type is asked for, since a subclass of Quad may draw something else. A quarter
    // turn also covers a rectangle, but its b and c are not 0, so it takes the general mask.
    return typeid(mask) == typeid(Quad) && matrix.b == 0 && matrix.c == 0 && !mask.filter() && !mask.mask();
}

}  // namespace

void DisplayObject::renderWithEffects(RenderContext& context) {
    if (!_mask) {
        if (_filter)
            _filter->render(context, *this);
        else
            render(context);
        return;
    }
    // Where the mask lies in the target: through the display list when it is in one.
    std::shared_ptr<DisplayObject> mask = _mask;
    // A mask in the tree is placed relative to this object, wherever it hangs; one without a
    // parent has its own transform read as lying in this object's space.
    const Matrix maskMatrix =
        context.matrix * (mask->_parent ? mask->getTransformationMatrix(this) : mask->transformationMatrix());
    render::Painter& painter = context.painter;
    const bool scissor = isScissorMask(*mask, maskMatrix);
    if (scissor) {
        // The bounds are taken in the mask's own space because `maskMatrix` already includes its
        // transform; bounds in the parent's space would apply it twice.
        painter.pushClipRect(geometry::transformRect(maskMatrix, mask->getBounds(mask.get())));
    } else {
        // The callback owns its copies of the mask pointer and matrix, and draws with a fresh
        // context that takes over only the matrix.
        painter.pushMask([mask, maskMatrix, &painter]() {
            RenderContext maskContext(painter);
            maskContext.matrix = maskMatrix;
            mask->render(maskContext);
        });
    }
    ++context.objectsDrawn;
    try {
        if (_filter)
            _filter->render(context, *this);
        else
            render(context);
    } catch (...) {
        // The push must be undone even when drawing throws, or the clip or mask would stay on for
        // whatever is drawn next.
        scissor ? painter.popClipRect() : painter.popMask();
        throw;
    }
    scissor ? painter.popClipRect() : painter.popMask();
}

// Tests the mask's bounding rectangle, not its shape: a point in an empty corner of a round mask
// still passes. `local` is in this object's space and is carried into the mask's.
bool DisplayObject::hitTestMask(Point local) {
    if (!_mask) return true;
    const Matrix toMask =
        _mask->_parent ? getTransformationMatrix(_mask.get()) : _mask->transformationMatrix().inverted();
    const Point inMask = geometry::transform(toMask, local);
    return geometry::contains(_mask->getBounds(_mask.get()), inMask.x, inMask.y);
}

// As in the setters below, the matrix is only marked stale, so changing x, y and rotation in a row
// costs one composition at the next read. The parent is told even if the value is the same.
void DisplayObject::setX(float value) {
    _x = value;
    _matrixDirty = true;
    drawStateChanged();
}
void DisplayObject::setY(float value) {
    _y = value;
    _matrixDirty = true;
    drawStateChanged();
}
void DisplayObject::setPosition(float x, float y) {
    _x = x;
    _y = y;
    _matrixDirty = true;
    drawStateChanged();
}
void DisplayObject::setPivotX(float value) {
    _pivotX = value;
    _matrixDirty = true;
    drawStateChanged();
}
void DisplayObject::setPivotY(float value) {
    _pivotY = value;
    _matrixDirty = true;
    drawStateChanged();
}
void DisplayObject::setScaleX(float value) {
    _scaleX = value;
    _matrixDirty = true;
    drawStateChanged();
}
void DisplayObject::setScaleY(float value) {
    _scaleY = value;
    _matrixDirty = true;
    drawStateChanged();
}
void DisplayObject::setScale(float value) {
    _scaleX = _scaleY = value;
    _matrixDirty = true;
    drawStateChanged();
}
void DisplayObject::setRotation(float value) {
    _rotation = geometry::normalizeAngle(value);
    _matrixDirty = true;
    drawStateChanged();
}
void DisplayObject::setSkewX(float value) {
    _skewX = geometry::normalizeAngle(value);
    _matrixDirty = true;
    drawStateChanged();
}
void DisplayObject::setSkewY(float value) {
    _skewY = geometry::normalizeAngle(value);
    _matrixDirty = true;
    drawStateChanged();
}
void DisplayObject::setAlpha(float value) {
    // Alpha takes no part in the matrix, so the cached one stays valid.
    _alpha = value < 0 ? 0 : (value > 1 ? 1 : value);
    drawStateChanged();
}

float DisplayObject::width() {
    // Measured in the parent's space, so the object's own scale and rotation count.
    return getBounds(_parent).width;
}
float DisplayObject::height() {
    return getBounds(_parent).height;
}

void DisplayObject::setWidth(float value) {
    // The unscaled width, then the scale that gives the asked one.
    float natural;
    // At scale 0 the width says nothing about the natural size, so the scale is set to 1 before
    // measuring.
    if (std::fabs(_scaleX) < SCALE_EPSILON || std::isnan(_scaleX)) {
        setScaleX(1);
        natural = width();
    } else {
        natural = std::fabs(width() / _scaleX);
    }
    // The sign is kept, so a mirrored object stays mirrored: 50 wide at scale -0.5 is 100
    // naturally, and asking for 200 gives -2. An object with no natural width cannot be stretched
    // and is left as it is.
    if (natural != 0) setScaleX(value / natural * (_scaleX < 0 ? -1.f : 1.f));
}

void DisplayObject::setHeight(float value) {
    float natural;
    if (std::fabs(_scaleY) < SCALE_EPSILON || std::isnan(_scaleY)) {
        setScaleY(1);
        natural = height();
    } else {
        natural = std::fabs(height() / _scaleY);
    }
    if (natural != 0) setScaleY(value / natural * (_scaleY < 0 ? -1.f : 1.f));
}

DisplayObject* DisplayObject::base() {
    DisplayObject* current = this;
    while (current->_parent) current = current->_parent;
    return current;
}

Stage* DisplayObject::stage() {
    return base()->rootStage();
}

Matrix DisplayObject::transformationMatrix() const {
    if (_matrixDirty) {
        _matrix =
            geometry::composeTransform(_x, _y, _pivotX, _pivotY, _scaleX, _scaleY, _rotation, _skewX, _skewY);
        _matrixDirty = false;
    }
    return _matrix;
}

// Gives the matrix that takes points from this object's space to `targetSpace`. Null means the
// space outside the base, so the base's own transform counts too.
Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) {
    if (targetSpace == this) return Matrix{};
    if (targetSpace == _parent || (targetSpace == nullptr && _parent == nullptr))
        return transformationMatrix();

    // Up to the base, or to the target when it is an ancestor.
    Matrix toAncestor;
    const DisplayObject* current = this;
    while (current && current != targetSpace) {
        // Each ancestor multiplies from the left, because the child's transform has to act on the
        // point first.
        toAncestor = current->transformationMatrix() * toAncestor;
        current = current->_parent;
    }
    if (current == targetSpace) return toAncestor;  // an ancestor, or the base for null

    // The target is elsewhere in the tree: go through the base and back down.
    Matrix targetToBase;
    for (const DisplayObject* t = targetSpace; t; t = t->_parent)
        targetToBase = t->transformationMatrix() * targetToBase;
    // With this object at x = 10 and a sibling target at x = 30, the origin goes to 10 in the base
    // and to -20 in the target. The base's transform is in both factors and cancels out.
    return targetToBase.inverted() * toAncestor;
}

Point DisplayObject::localToGlobal(Point local) {
    return geometry::transform(getTransformationMatrix(nullptr), local);
}

Point DisplayObject::globalToLocal(Point global) {
    return geometry::transform(getTransformationMatrix(nullptr).inverted(), global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!_visible || !_touchable) return nullptr;
    // The bounding rectangle decides; the mask is not asked here but through hitTestMask().
    return geometry::contains(getBounds(this), local.x, local.y) ? this : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent) {
        // The parent may hold the last reference, so nothing may touch this object after the call.
        _parent->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    // Only the listeners go; the mask and filter stay attached until the object is destroyed or
    // they are replaced.
    removeEventListeners();
}

void DisplayObject::render(RenderContext&) {}

std::optional<double> DisplayObject::numericProperty(std::string_view name) const {
    return readProperty(DISPLAY_OBJECT_PROPERTIES, *this, name);
}

bool DisplayObject::setNumericProperty(std::string_view name, double value) {
    return writeProperty(DISPLAY_OBJECT_PROPERTIES, *this, name, value);
}

void DisplayObject::collectBubbleChain(std::vector<std::shared_ptr<EventDispatcher>>& chain) {
    // Runs from the direct parent up to the base, without this object. The chain holds shared
    // pointers, so owned ancestors survive even if a listener takes the tree apart.
    for (DisplayObject* p = _parent; p; p = p->_parent) chain.push_back(p->sharedSelf());
}

void DisplayObject::listenersChanged(const std::string& type) {
    if (type != Event::ENTER_FRAME) return;
    const bool hears = hasEventListener(type);
    // Only going from no listener to some, or back, matters; adding a second one stops here. The
    // flag is updated off the stage as well.
    if (hears == _hearsEnterFrame) return;
    _hearsEnterFrame = hears;
    if (Stage* onStage = stage()) onStage->enterFrameListenersChanged();
}

std::shared_ptr<DisplayObject> DisplayObject::sharedSelf() {
    if (auto self = weak_from_this().lock()) return self;
    // An object that no shared_ptr owns, such as one on the stack, gets a pointer that is not null
    // but owns nothing, so the caller must not keep it beyond the object's life.
    return std::shared_ptr<DisplayObject>(std::shared_ptr<void>{}, this);
}

}  // namespace platform::display
