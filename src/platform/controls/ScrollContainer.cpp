/*
 * Lays out a content sprite, works out how far it can scroll, and moves it for drags, throws,
 * tweens and the wheel. Setters that affect the layout mark the container dirty, and validate does
 * the work when a getter, hit test, touch or render needs it. A gesture runs through onTouch,
 * dragTo, release and settle, which animates to a page or edge, starts a throw, or ends the
 * scroll. Position changes go through moveTo. A scroll lies between beginScroll, which listeners
 * may refuse, and completeScroll; stopMotion halts a tween or throw but leaves the scroll open for
 * its caller.
 */
#include "platform/controls/ScrollContainer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace platform::controls {

using display::DisplayObject;
using display::Point;
using display::Rect;

namespace {

constexpr float BAR_THICKNESS = 4;
constexpr float BAR_MINIMUM_LENGTH = 12;
constexpr uint32_t BAR_COLOR = 0x000000;
constexpr float BAR_ALPHA = 0.5f;
// Only the last moments of a drag tell how fast it was let go.
constexpr double VELOCITY_WINDOW = 0.1;  // seconds

// Picks the page to rest on: the nearest after a slow release, the next in the direction of travel
// after a fast one. With page 100 and position 230, a slow release gives 200, a fast forward one
// 300 and a fast backward one 200. The result is clamped, so with a maximum of 250 the forward
// throw ends at 250.
float pageTarget(float position, float velocity, float page, float maximum) {
    if (page <= 0) return std::clamp(position, 0.f, maximum);
    const float index = position / page;
    float target = std::round(index);
    if (velocity > ScrollContainer::PAGE_THROW_VELOCITY)
        target = std::floor(index) + 1;
    else if (velocity < -ScrollContainer::PAGE_THROW_VELOCITY)
        target = std::ceil(index) - 1;
    return std::clamp(target * page, 0.f, maximum);
}

int pageIndex(float position, float page, float maximum) {
    if (page <= 0) return 0;
    const float clamped = std::clamp(position, 0.f, maximum);
    return static_cast<int>(std::round(clamped / page));
}

int pageCount(float maximum, float page) {
    if (page <= 0) return 1;
    // The end of the range counts as a page even when it is no multiple of the page size: a
    // maximum of 250 with page 100 gives ceil(2.4999) + 1 = 4. The small subtraction keeps
    // rounding error in a division such as 300 / 100 from adding a page.
    return static_cast<int>(std::ceil(maximum / page - 1e-4f)) + 1;
}

}  // namespace

// A throw: the container's velocity decays each frame until it is too slow to see.
class ThrowMotion : public display::IAnimatable {
public:
    explicit ThrowMotion(ScrollContainer& owner) : _owner(owner) {}
    void advanceTime(double seconds) override {
        if (!_done) _done = !_owner.stepThrow(seconds);
    }
    bool isComplete() const override { return _done; }
    void stop() { _done = true; }

private:
    // Not owned and not kept alive: the owner has to call stop before it goes, since advanceTime
    // reaches into it.
    ScrollContainer& _owner;
    bool _done = false;
};

ScrollContainer::ScrollContainer(display::Juggler& juggler)
    : _juggler(juggler),
      _content(std::make_shared<display::Sprite>()),
      _horizontalBar(std::make_shared<display::Quad>(BAR_THICKNESS, BAR_THICKNESS, BAR_COLOR)),
      _verticalBar(std::make_shared<display::Quad>(BAR_THICKNESS, BAR_THICKNESS, BAR_COLOR)),
      _touchBlocker(std::make_shared<display::Quad>(1, 1)),
      _maxWidth(std::numeric_limits<float>::infinity()),
      _maxHeight(std::numeric_limits<float>::infinity()) {
    _content->setName("content");
    // Added in this order so that the bars lie over the content and the blocker over both; a
    // background skin goes below them at index 0.
    addChild(_content);
    for (const auto& bar : {_horizontalBar, _verticalBar}) {
        bar->setAlpha(BAR_ALPHA);
        bar->setTouchable(false);
        bar->setVisible(false);
        addChild(bar);
    }
    _touchBlocker->setName("touchBlocker");
    _touchBlocker->setAlpha(0);
    // Hidden at rest so the content gets its touches; beginScroll shows it and completeScroll
    // hides it again.
    _touchBlocker->setVisible(false);
    addChild(_touchBlocker);
    _content->addEventListener(display::Event::ADDED, [this](display::Event&) { invalidate(); });
    _content->addEventListener(display::Event::REMOVED, [this](display::Event&) { invalidate(); });
    addEventListener<display::TouchEvent>(display::TouchEvent::TOUCH,
                                          [this](display::TouchEvent& event) { onTouch(event); });
    addEventListener<MouseWheelEvent>(MouseWheelEvent::MOUSE_WHEEL,
                                      [this](MouseWheelEvent& event) { onWheel(event); });
}

// The juggler may be gone already (the display list's own juggler dies before its
// stage's children), so it is not touched here: a motion left on it does nothing more.
ScrollContainer::~ScrollContainer() {
    // After this the tween's guarded callbacks do nothing and its getter answers 1.0; a stopped
    // throw returns before using its owner.
    _alive.end();
    if (_throw) _throw->stop();
}

void ScrollContainer::setLayout(std::shared_ptr<ILayout> layout) {
    _layout = std::move(layout);
    invalidate();
}

void ScrollContainer::setSize(float width, float height) {
    _explicitWidth = std::max(width, 0.f);
    _explicitHeight = std::max(height, 0.f);
    invalidate();
}

void ScrollContainer::setWidth(float value) {
    _explicitWidth = std::max(value, 0.f);
    invalidate();
}

void ScrollContainer::setHeight(float value) {
    _explicitHeight = std::max(value, 0.f);
    invalidate();
}

void ScrollContainer::clearExplicitSize() {
    _explicitWidth.reset();
    _explicitHeight.reset();
    invalidate();
}

void ScrollContainer::setMaxWidth(float value) {
    _maxWidth = value;
    invalidate();
}

void ScrollContainer::setMaxHeight(float value) {
    _maxHeight = value;
    invalidate();
}

float ScrollContainer::viewPortWidth() {
    validate();
    return _width;
}

float ScrollContainer::viewPortHeight() {
    validate();
    return _height;
}

void ScrollContainer::setContentSize(float width, float height) {
    // Replaces the measured size in validate and so decides the scroll range; the layout still
    // runs.
    _explicitContentWidth = std::max(width, 0.f);
    _explicitContentHeight = std::max(height, 0.f);
    invalidate();
}

void ScrollContainer::clearContentSize() {
    _explicitContentWidth.reset();
    _explicitContentHeight.reset();
    invalidate();
}

float ScrollContainer::contentWidth() {
    validate();
    return _contentWidth;
}

float ScrollContainer::contentHeight() {
    validate();
    return _contentHeight;
}

void ScrollContainer::setHorizontalScrollPolicy(ScrollPolicy policy) {
    _horizontalPolicy = policy;
    invalidate();
}

void ScrollContainer::setVerticalScrollPolicy(ScrollPolicy policy) {
    _verticalPolicy = policy;
    invalidate();
}

float ScrollContainer::pageWidth() {
    validate();
    return _pageWidth > 0 ? _pageWidth : _width;
}

float ScrollContainer::pageHeight() {
    validate();
    return _pageHeight > 0 ? _pageHeight : _height;
}

int ScrollContainer::horizontalPageIndex() {
    return pageIndex(_horizontalPosition, pageWidth(), _maxHorizontal);
}
int ScrollContainer::verticalPageIndex() {
    return pageIndex(_verticalPosition, pageHeight(), _maxVertical);
}
int ScrollContainer::horizontalPageCount() {
    return pageCount(maxHorizontalScrollPosition(), pageWidth());
}
int ScrollContainer::verticalPageCount() {
    return pageCount(maxVerticalScrollPosition(), pageHeight());
}

void ScrollContainer::setHorizontalScrollPosition(float value) {
    moveTo(value, _verticalPosition);
}
void ScrollContainer::setVerticalScrollPosition(float value) {
    moveTo(_horizontalPosition, value);
}

float ScrollContainer::maxHorizontalScrollPosition() {
    validate();
    return _maxHorizontal;
}

float ScrollContainer::maxVerticalScrollPosition() {
    validate();
    return _maxVertical;
}

bool ScrollContainer::canScrollHorizontally() const {
    // Reads the range as the last validate left it. With On the answer is true even when the
    // content fits, which lets a drag pull against the edges.
    return _horizontalPolicy == ScrollPolicy::On ||
           (_horizontalPolicy == ScrollPolicy::Auto && _maxHorizontal > 0);
}

bool ScrollContainer::canScrollVertically() const {
    return _verticalPolicy == ScrollPolicy::On || (_verticalPolicy == ScrollPolicy::Auto && _maxVertical > 0);
}

void ScrollContainer::scrollToPosition(float horizontal, float vertical, double seconds) {
    // Validated first so the clamps below use the current range. Any drag is given up, and with
    // _touchId at -1 a finger still down is ignored until a new press.
    validate();
    stopMotion();
    _dragging = false;
    _touchId = -1;
    if (!beginScroll()) return;
    animateTo(std::clamp(horizontal, 0.f, _maxHorizontal), std::clamp(vertical, 0.f, _maxVertical), seconds);
}

void ScrollContainer::scrollToPageIndex(int horizontalPage, int verticalPage, double seconds) {
    scrollToPosition(static_cast<float>(horizontalPage) * pageWidth(),
                     static_cast<float>(verticalPage) * pageHeight(), seconds);
}

void ScrollContainer::stopScrolling() {
    stopMotion();
    _dragging = false;
    _touchId = -1;
    if (!_scrolling) return;
    validate();
    // validate leaves the position alone while _scrolling is set, so an elastic overshoot is taken
    // back here, in one step, before the scroll is reported complete.
    moveTo(std::clamp(_horizontalPosition, 0.f, _maxHorizontal),
           std::clamp(_verticalPosition, 0.f, _maxVertical));
    completeScroll();
}

void ScrollContainer::setIgnoresTouches(bool value) {
    _ignoresTouches = value;
    // From now on onTouch returns at once and would not see the finger lift, so an active drag is
    // settled here; otherwise its scroll would stay open.
    if (value && _dragging) {
        _dragging = false;
        _touchId = -1;
        settle(0, 0);
    }
}

void ScrollContainer::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (_background == skin) return;
    if (_background) removeChild(_background.get());
    _background = std::move(skin);
    if (_background) addChildAt(_background, 0);
    invalidate();
}

void ScrollContainer::setScrollBarDisplayMode(ScrollBarDisplayMode mode) {
    _barMode = mode;
    updateScrollBars();
}

void ScrollContainer::invalidate() {
    // Layout code moves and resizes children, which may lead back here; marking dirty then would
    // make a validate ask for another.
    if (!_validating) _dirty = true;
}

void ScrollContainer::validate() {
    if (!_dirty || _validating) return;
    _validating = true;
    ViewPortBounds bounds;
    bounds.scrollX = _horizontalPosition;
    bounds.scrollY = _verticalPosition;
    bounds.explicitWidth = _explicitWidth;
    bounds.explicitHeight = _explicitHeight;
    bounds.maxWidth = _maxWidth;
    bounds.maxHeight = _maxHeight;
    // The order matters: the view port may take its size from the content, and the range needs
    // both. Content 500 wide in a view port of 200 gives a horizontal maximum of 300.
    const LayoutBoundsResult measured = layoutContent(bounds);
    _contentWidth = _explicitContentWidth.value_or(measured.contentWidth);
    _contentHeight = _explicitContentHeight.value_or(measured.contentHeight);
    _width = resolveExtent(_explicitWidth, _contentWidth, 0, _maxWidth);
    _height = resolveExtent(_explicitHeight, _contentHeight, 0, _maxHeight);
    _maxHorizontal = std::max(0.f, _contentWidth - _width);
    _maxVertical = std::max(0.f, _contentHeight - _height);
    adjustMaxScrollPositions(_maxHorizontal, _maxVertical);
    _maxHorizontal = std::max(0.f, _maxHorizontal);
    _maxVertical = std::max(0.f, _maxVertical);
    // With both flags cleared before moveTo, a listener may read sizes, and an invalidate it makes
    // is kept for the next pass.
    _dirty = false;
    _validating = false;
    if (!_scrolling) {
        // Content that shrank leaves the position within the new range.
        const float h = std::clamp(_horizontalPosition, 0.f, _maxHorizontal);
        const float v = std::clamp(_verticalPosition, 0.f, _maxVertical);
        if (h != _horizontalPosition || v != _verticalPosition) moveTo(h, v);
    }
    if (_background) {
        _background->setPosition(0, 0);
        _background->setWidth(_width);
        _background->setHeight(_height);
    }
    _touchBlocker->readjustSize(std::max(_width, 1.f), std::max(_height, 1.f));
    placeContent();
}

// Without a layout the content reaches from 0 to the furthest right and bottom edges of the
// visible children: one at x 30 and 50 wide makes it 80 wide. What lies left of or above 0 adds
// nothing. A layout is handed every child, hidden ones too.
LayoutBoundsResult ScrollContainer::layoutContent(const ViewPortBounds& bounds) {
    LayoutBoundsResult result;
    if (_layout) {
        std::vector<DisplayObject*> items;
        for (const auto& child : _content->children()) items.push_back(child.get());
        return _layout->layout(items, &bounds);
    }
    for (const auto& child : _content->children()) {
        if (!child->visible()) continue;
        const Rect r = child->getBounds(_content.get());
        result.contentWidth = std::max(result.contentWidth, r.x + r.width);
        result.contentHeight = std::max(result.contentHeight, r.y + r.height);
    }
    result.viewPortWidth = result.contentWidth;
    result.viewPortHeight = result.contentHeight;
    return result;
}

Rect ScrollContainer::getBounds(const DisplayObject* targetSpace) {
    validate();
    return display::geometry::transformRect(getTransformationMatrix(targetSpace),
                                            Rect{0, 0, _width, _height});
}

DisplayObject* ScrollContainer::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    validate();
    if (!display::geometry::contains(Rect{0, 0, _width, _height}, local.x, local.y)) return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(local);
    // An empty spot answers the container itself, so a drag can start between children.
    return hit ? hit : this;
}

void ScrollContainer::render(display::RenderContext& context) {
    validate();
    if (!_clipContent) {
        DisplayObjectContainer::render(context);
        return;
    }
    context.painter.pushClipRect(
        display::geometry::transformRect(context.matrix, Rect{0, 0, _width, _height}));
    DisplayObjectContainer::render(context);
    context.painter.popClipRect();
}

void ScrollContainer::dispose() {
    // Unlike the destructor this uses the juggler when a motion runs, so the juggler must still
    // exist.
    stopMotion();
    DisplayObjectContainer::dispose();
}

void ScrollContainer::onTouch(display::TouchEvent& event) {
    if (_ignoresTouches) return;
    // The finger of the gesture ended where this container could not hear it (the
    // touched content left the container), and is gone or down again: the gesture is
    // over, or it would hold every later touch off.
    if (_touchId >= 0 &&
        std::none_of(event.touches().begin(), event.touches().end(), [this](const auto& touch) {
            return touch->id() == _touchId && touch->phase() != display::TouchPhase::Began;
        })) {
        // Settling does not end the handler: with _touchId at -1 the same event may carry the
        // press that starts the next gesture.
        _touchId = -1;
        if (_dragging) {
            _dragging = false;
            settle(0, 0);
        } else if (_scrolling) {
            settle(0, 0);
        }
    }
    if (_touchId < 0) {
        display::Touch* touch = event.getTouch(this, display::TouchPhase::Began);
        if (!touch) return;
        validate();
        // A finger on moving content holds it where it is; the scroll goes on as a
        // drag, or settles when the finger lifts without dragging.
        stopMotion();
        _touchId = touch->id();
        _touchStart = touch->getLocation(this);
        _startHorizontal = _horizontalPosition;
        _startVertical = _verticalPosition;
        _dragging = false;
        _gestureRefused = false;
        _samples.clear();
        _samples.push_back({touch->timestamp(), _touchStart});
        return;
    }
    display::Touch* touch = event.getTouch(this, std::nullopt, _touchId);
    if (!touch) return;
    if (touch->phase() == display::TouchPhase::Moved) {
        dragTo(*touch);
    } else if (touch->phase() == display::TouchPhase::Ended) {
        release(*touch);
    }
}

void ScrollContainer::dragTo(const display::Touch& touch) {
    const Point at = touch.getLocation(this);
    if (!_dragging) {
        if (_gestureRefused) return;
        const bool horizontal =
            canScrollHorizontally() && std::abs(at.x - _touchStart.x) >= _minimumDragDistance;
        const bool vertical = canScrollVertically() && std::abs(at.y - _touchStart.y) >= _minimumDragDistance;
        if (!horizontal && !vertical) return;
        if (!beginScroll()) {
            // Remembered until the next press, so a refusing listener is not asked again for every
            // move.
            _gestureRefused = true;
            return;
        }
        // The drag takes both directions that may scroll, from here on without a jump.
        _dragging = true;
        _dragHorizontally = canScrollHorizontally();
        _dragVertically = canScrollVertically();
        _touchStart = at;
        _startHorizontal = _horizontalPosition;
        _startVertical = _verticalPosition;
    }
    // The content follows the finger, so the position moves the other way: from 100, a finger
    // going from x 50 to x 20 gives 100 + 50 - 20 = 130. An axis that may not scroll keeps its
    // position.
    const float h = _dragHorizontally ? stretched(_startHorizontal + _touchStart.x - at.x, _maxHorizontal)
                                      : _horizontalPosition;
    const float v =
        _dragVertically ? stretched(_startVertical + _touchStart.y - at.y, _maxVertical) : _verticalPosition;
    moveTo(h, v);
    _samples.push_back({touch.timestamp(), at});
    while (_samples.size() > 2 && _samples.back().time - _samples.front().time > VELOCITY_WINDOW)
        _samples.pop_front();
}

void ScrollContainer::release(const display::Touch& touch) {
    _touchId = -1;
    if (!_dragging) {
        // A press that halted a moving scroll and lifted without dragging has to finish it; a
        // plain tap has nothing to settle.
        if (_scrolling) settle(0, 0);
        return;
    }
    _dragging = false;
    const Point at = touch.getLocation(this);
    float velocityX = 0;
    float velocityY = 0;
    // Samples older than the window are dropped, so a finger that came to rest
    // before letting go throws nothing.
    while (!_samples.empty() && touch.timestamp() - _samples.front().time > VELOCITY_WINDOW)
        _samples.pop_front();
    if (!_samples.empty()) {
        const double elapsed = touch.timestamp() - _samples.front().time;
        // No time between the samples gives no speed, rather than a division by zero. Positive
        // velocity means a growing scroll position: a finger going from x 50 to x 20 in 0.1
        // seconds gives 300.
        if (elapsed > 0) {
            velocityX =
                _dragHorizontally ? static_cast<float>((_samples.front().point.x - at.x) / elapsed) : 0;
            velocityY = _dragVertically ? static_cast<float>((_samples.front().point.y - at.y) / elapsed) : 0;
        }
    }
    _samples.clear();
    settle(velocityX, velocityY);
}

// Past an edge only a share of the pull counts: with an elasticity of 0.5 and a maximum of 300,
// -40 becomes -20 and 340 becomes 320. With elastic edges off the position stops at the edge.
float ScrollContainer::stretched(float position, float maximum) const {
    if (position < 0) return _elasticEdges ? position * _elasticity : 0;
    if (position > maximum) return _elasticEdges ? maximum + (position - maximum) * _elasticity : maximum;
    return position;
}

bool ScrollContainer::beginScroll() {
    if (_scrolling) return true;
    ScrollEvent start(ScrollEvent::SCROLL_START);
    dispatchEvent(start);
    if (start.isDefaultPrevented()) return false;
    _scrolling = true;
    _touchBlocker->setVisible(true);
    updateScrollBars();
    return true;
}

void ScrollContainer::completeScroll() {
    if (!_scrolling) return;
    // Closed before the event goes out, so a listener may begin a new scroll, which then sends its
    // own start event.
    _scrolling = false;
    _touchBlocker->setVisible(false);
    updateScrollBars();
    ScrollEvent complete(ScrollEvent::SCROLL_COMPLETE);
    dispatchEvent(complete);
}

// Chooses how a released scroll ends, in order of precedence: pages, then the way back from an
// overshoot, then a throw. A release past an edge ignores its speed, and one not above the minimum
// speed completes at once. Expects no other motion to be running, as it replaces _tween or _throw
// without removing the old one.
void ScrollContainer::settle(float velocityX, float velocityY) {
    const float h = std::clamp(_horizontalPosition, 0.f, _maxHorizontal);
    const float v = std::clamp(_verticalPosition, 0.f, _maxVertical);
    if (_snapToPages) {
        animateTo(pageTarget(_horizontalPosition, velocityX, pageWidth(), _maxHorizontal),
                  pageTarget(_verticalPosition, velocityY, pageHeight(), _maxVertical), _pageThrowDuration);
    } else if (h != _horizontalPosition || v != _verticalPosition) {
        animateTo(h, v, _elasticSnapDuration);
    } else if (std::hypot(velocityX, velocityY) > MINIMUM_THROW_VELOCITY) {
        _throwVelocityX = velocityX;
        _throwVelocityY = velocityY;
        _throw = std::make_shared<ThrowMotion>(*this);
        _juggler.add(_throw);
    } else {
        completeScroll();
    }
}

void ScrollContainer::animateTo(float horizontal, float vertical, double seconds) {
    if (seconds <= 0 || (horizontal == _horizontalPosition && vertical == _verticalPosition)) {
        moveTo(horizontal, vertical);
        completeScroll();
        return;
    }
    const float fromH = _horizontalPosition;
    const float fromV = _verticalPosition;
    _tweenProgress = 0;
    _tween = std::make_shared<display::Tween>(seconds, display::Transitions::EASE_OUT);
    // One progress from 0 to 1 moves both axes, so they arrive together: from 100 to 300, a
    // progress of 0.25 gives 150. The callbacks watch _alive because the juggler may advance the
    // tween after the container is gone.
    _tween->animate([this, alive = _alive.watch()] { return alive ? _tweenProgress : 1.0; },
                    _alive.guard([this, fromH, fromV, horizontal, vertical](double progress) {
                        _tweenProgress = progress;
                        const auto p = static_cast<float>(progress);
                        moveTo(fromH + (horizontal - fromH) * p, fromV + (vertical - fromV) * p);
                    }),
                    1.0);
    _tween->setOnComplete(_alive.guard([this, horizontal, vertical] {
        // Dropped before the events below: a listener may start a new tween, and a reset after
        // them would lose it.
        _tween.reset();
        moveTo(horizontal, vertical);
        completeScroll();
    }));
    _juggler.add(_tween);
}

bool ScrollContainer::stepThrow(double seconds) {
    // The decay is per millisecond, so the speed left does not depend on the frame rate: with a
    // rate of 0.998, a frame of 16 ms keeps about 0.97 of it, the same as two of 8 ms.
    const auto decay = static_cast<float>(std::pow(_decelerationRate, seconds * 1000));
    _throwVelocityX *= decay;
    _throwVelocityY *= decay;
    float h = _horizontalPosition + _throwVelocityX * static_cast<float>(seconds);
    float v = _verticalPosition + _throwVelocityY * static_cast<float>(seconds);
    // A throw stops at the edge it reaches.
    if (h < 0 || h > _maxHorizontal) {
        h = std::clamp(h, 0.f, _maxHorizontal);
        _throwVelocityX = 0;
    }
    if (v < 0 || v > _maxVertical) {
        v = std::clamp(v, 0.f, _maxVertical);
        _throwVelocityY = 0;
    }
    moveTo(h, v);
    if (std::hypot(_throwVelocityX, _throwVelocityY) >= MINIMUM_THROW_VELOCITY) return true;
    // Cleared before the completion event, so a listener that starts a new scroll finds no old
    // throw to stop.
    _throw.reset();
    completeScroll();
    return false;
}

void ScrollContainer::stopMotion() {
    if (_tween) {
        _juggler.remove(_tween.get());
        _tween.reset();
    }
    if (_throw) {
        _throw->stop();
        _juggler.remove(_throw.get());
        _throw.reset();
    }
}

// Takes positions past the edges as they come, since elastic pulls need them; clamping is the
// caller's part. An unchanged position sends no event.
void ScrollContainer::moveTo(float horizontal, float vertical) {
    if (horizontal == _horizontalPosition && vertical == _verticalPosition) return;
    _horizontalPosition = horizontal;
    _verticalPosition = vertical;
    placeContent();
    scrollPositionChanged();
    ScrollEvent scroll(ScrollEvent::SCROLL);
    dispatchEvent(scroll);
}

void ScrollContainer::placeContent() {
    _content->setPosition(-_horizontalPosition, -_verticalPosition);
    updateScrollBars();
}

// The length shows the visible share: a view port 200 wide over content of 800 gives 200 * 200 /
// 800 = 50; over 8000 the result of 5 is raised to the minimum of 12. Half way through the range,
// the bar of 50 starts at 0.5 * (200 - 50) = 75.
void ScrollContainer::updateScrollBars() {
    const bool shown =
        _barMode == ScrollBarDisplayMode::Fixed || (_barMode == ScrollBarDisplayMode::Float && _scrolling);
    // A bar shows only with something to scroll, which also keeps the divisions below from
    // dividing by zero.
    const bool horizontal = shown && _maxHorizontal > 0 && _contentWidth > 0;
    const bool vertical = shown && _maxVertical > 0 && _contentHeight > 0;
    _horizontalBar->setVisible(horizontal);
    _verticalBar->setVisible(vertical);
    if (horizontal) {
        const float length = std::max(BAR_MINIMUM_LENGTH, _width * _width / _contentWidth);
        const float along = std::clamp(_horizontalPosition / _maxHorizontal, 0.f, 1.f);
        _horizontalBar->readjustSize(length, BAR_THICKNESS);
        _horizontalBar->setPosition(along * (_width - length), _height - BAR_THICKNESS);
    }
    if (vertical) {
        const float length = std::max(BAR_MINIMUM_LENGTH, _height * _height / _contentHeight);
        const float along = std::clamp(_verticalPosition / _maxVertical, 0.f, 1.f);
        _verticalBar->readjustSize(BAR_THICKNESS, length);
        _verticalBar->setPosition(_width - BAR_THICKNESS, along * (_height - length));
    }
}

void ScrollContainer::onWheel(MouseWheelEvent& event) {
    validate();
    const bool vertical = canScrollVertically() && _maxVertical > 0;
    const bool horizontal = !vertical && canScrollHorizontally() && _maxHorizontal > 0;
    if (!vertical && !horizontal) return;
    // Stopped only when this container uses the wheel, so that a parent may scroll otherwise.
    event.stopPropagation();
    // A wheel turned away from the user shows what lies above (or to the left).
    const float delta = vertical ? event.deltaY() : (event.deltaX() != 0 ? -event.deltaX() : event.deltaY());
    if (vertical) {
        const float page = pageHeight();
        // A delta of 1 at position 100 with a step of 30 goes to 70. Snapping moves whole pages
        // from the nearest one: position 210 with page 100 goes to (2 - 1) * 100 = 100.
        const float target = _snapToPages && page > 0 ? (std::round(_verticalPosition / page) - delta) * page
                                                      : _verticalPosition - delta * _wheelStep;
        scrollToPosition(_horizontalPosition, target, 0);
    } else {
        const float page = pageWidth();
        const float target = _snapToPages && page > 0
                                 ? (std::round(_horizontalPosition / page) - delta) * page
                                 : _horizontalPosition - delta * _wheelStep;
        // Zero seconds jumps there, so the scroll starts and completes within this call; targets
        // beyond the range are clamped on the way.
        scrollToPosition(target, _verticalPosition, 0);
    }
}

}  // namespace platform::controls
