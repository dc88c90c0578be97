#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "platform/controls/Layout.h"
#include "platform/controls/ScrollEvents.h"
#include "platform/controls/ScrollPolicy.h"
#include "platform/core/Liveness.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

class ThrowMotion;

// A view port onto content that may be larger than it. The content lives in
// `content()`, a container moved by the scroll positions and clipped to the view
// port; a layout, when given, places its children. The view port has an explicit size
// or takes the content's (up to maxWidth and maxHeight); the content has an explicit
// size or is measured.
//
// A drag longer than `minimumDragDistance` scrolls (pulling past an edge stretches by
// `elasticity` when the edges are elastic), and lets go with a throw that slows down
// by `decelerationRate` a millisecond, snaps back from beyond an edge, or, with page
// snapping, lands on a page. The wheel scrolls by `mouseWheelScrollStep` (a page
// with snapping). Motions run on the juggler given. Destroying the container never
// touches the juggler, so it may die after it (as the stage outlives its juggler).
//
// Every scroll, dragged or moved, is framed by one "scrollStart" (which a listener may
// refuse) and one "scrollComplete"; "scroll" comes at each change of position. While
// scrolling, the touch blocker lies over the content so that a tap that stops a throw
// presses nothing; it can be made untouchable.
class ScrollContainer : public display::DisplayObjectContainer {
public:
    static constexpr float DEFAULT_MINIMUM_DRAG_DISTANCE = 6;
    static constexpr float DEFAULT_ELASTICITY = 0.33f;
    static constexpr double DEFAULT_ELASTIC_SNAP_DURATION = 0.5;
    static constexpr double DEFAULT_DECELERATION_RATE = 0.998;
    static constexpr double DEFAULT_PAGE_THROW_DURATION = 0.5;
    static constexpr float DEFAULT_MOUSE_WHEEL_SCROLL_STEP = 40;
    // Points a second: a release faster than this throws on to the next page.
    static constexpr float PAGE_THROW_VELOCITY = 300;
    // Points a second below which a throw stops.
    static constexpr float MINIMUM_THROW_VELOCITY = 20;

    explicit ScrollContainer(display::Juggler& juggler);
    ~ScrollContainer() override;

    // The content: add the scrolled objects here.
    display::DisplayObjectContainer& content() { return *_content; }
    template <class T>
    std::shared_ptr<T> addContent(std::shared_ptr<T> child) {
        _content->addChild(child);
        return child;
    }
    const std::shared_ptr<ILayout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<ILayout> layout);

    // The view port's size: explicit, or the content's within the maximums.
    void setSize(float width, float height);
    void setWidth(float value) override;
    void setHeight(float value) override;
    void clearExplicitSize();
    void setMaxWidth(float value);
    void setMaxHeight(float value);
    float viewPortWidth();
    float viewPortHeight();
    // The content's size: explicit, or measured (by the layout when there is one).
    void setContentSize(float width, float height);
    void clearContentSize();
    float contentWidth();
    float contentHeight();

    ScrollPolicy horizontalScrollPolicy() const { return _horizontalPolicy; }
    void setHorizontalScrollPolicy(ScrollPolicy policy);
    ScrollPolicy verticalScrollPolicy() const { return _verticalPolicy; }
    void setVerticalScrollPolicy(ScrollPolicy policy);

    bool hasElasticEdges() const { return _elasticEdges; }
    void setHasElasticEdges(bool value) { _elasticEdges = value; }
    float elasticity() const { return _elasticity; }
    void setElasticity(float value) { _elasticity = value; }
    // Seconds to come back from beyond an edge; 0 comes back at once.
    double elasticSnapDuration() const { return _elasticSnapDuration; }
    void setElasticSnapDuration(double seconds) { _elasticSnapDuration = seconds; }
    double decelerationRate() const { return _decelerationRate; }
    void setDecelerationRate(double value) { _decelerationRate = value; }
    float minimumDragDistance() const { return _minimumDragDistance; }
    void setMinimumDragDistance(float value) { _minimumDragDistance = value; }
    float mouseWheelScrollStep() const { return _wheelStep; }
    void setMouseWheelScrollStep(float value) { _wheelStep = value; }

    // Page snapping: a released drag or a wheel turn ends on a whole page. A page is
    // the view port's size unless set (0: the view port's).
    bool snapToPages() const { return _snapToPages; }
    void setSnapToPages(bool value) { _snapToPages = value; }
    void setPageWidth(float value) { _pageWidth = value; }
    void setPageHeight(float value) { _pageHeight = value; }
    float pageWidth();
    float pageHeight();
    double pageThrowDuration() const { return _pageThrowDuration; }
    void setPageThrowDuration(double seconds) { _pageThrowDuration = seconds; }
    int horizontalPageIndex();
    int verticalPageIndex();
    int horizontalPageCount();
    int verticalPageCount();

    // Positions may lie beyond the range while an elastic edge is pulled.
    float horizontalScrollPosition() const { return _horizontalPosition; }
    float verticalScrollPosition() const { return _verticalPosition; }
    void setHorizontalScrollPosition(float value);
    void setVerticalScrollPosition(float value);
    float minHorizontalScrollPosition() const { return 0; }
    float minVerticalScrollPosition() const { return 0; }
    float maxHorizontalScrollPosition();
    float maxVerticalScrollPosition();

    // Moves to a position (kept within the range) over `seconds` on the juggler; 0 or
    // less moves at once. A move during another scroll continues that scroll.
    void scrollToPosition(float horizontal, float vertical, double seconds);
    void scrollToPageIndex(int horizontalPage, int verticalPage, double seconds);
    // Ends the drag, throw or move at once, back within the range, completing the scroll.
    void stopScrolling();
    bool isScrolling() const { return _scrolling; }

    // The transparent cover over the content while scrolling.
    display::Quad& touchBlocker() { return *_touchBlocker; }
    // Touches then never scroll (the content still hears them).
    bool ignoresTouches() const { return _ignoresTouches; }
    void setIgnoresTouches(bool value);

    // Stretched over the view port beneath the content; null removes it.
    const std::shared_ptr<display::DisplayObject>& backgroundSkin() const { return _background; }
    void setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin);
    ScrollBarDisplayMode scrollBarDisplayMode() const { return _barMode; }
    void setScrollBarDisplayMode(ScrollBarDisplayMode mode);
    // Whether content outside the view port is cut off when drawn (on at first).
    bool clipContent() const { return _clipContent; }
    void setClipContent(bool value) { _clipContent = value; }

    // The content changed size in a way the container cannot see (children are seen
    // joining and leaving): measure again before the next use.
    void invalidate();
    // Measures and lays out now when anything changed.
    void validate();

    display::Rect getBounds(const display::DisplayObject* targetSpace) override;
    display::DisplayObject* hitTest(display::Point local) override;
    void render(display::RenderContext& context) override;
    void dispose() override;

protected:
    // Lays out the content in the bounds and answers its extent; by default the layout
    // places the children, or without one their bounds are measured.
    virtual LayoutBoundsResult layoutContent(const ViewPortBounds& bounds);
    // Replaces the greatest scroll positions worked out from the sizes.
    virtual void adjustMaxScrollPositions(float& /*maxHorizontal*/, float& /*maxVertical*/) {}
    // After every change of a scroll position.
    virtual void scrollPositionChanged() {}

    display::Juggler& juggler() { return _juggler; }

private:
    friend class ThrowMotion;

    struct Sample {
        double time;
        display::Point point;
    };

    bool canScrollHorizontally() const;
    bool canScrollVertically() const;
    void onTouch(display::TouchEvent& event);
    void onWheel(MouseWheelEvent& event);
    void dragTo(const display::Touch& touch);
    void release(const display::Touch& touch);
    float stretched(float position, float maximum) const;
    // Starts a scroll (once per scroll); false when a listener refused it.
    bool beginScroll();
    void completeScroll();
    void settle(float velocityX, float velocityY);
    void animateTo(float horizontal, float vertical, double seconds);
    bool stepThrow(double seconds);
    void stopMotion();
    void moveTo(float horizontal, float vertical);
    void placeContent();
    void updateScrollBars();

    display::Juggler& _juggler;
    std::shared_ptr<display::DisplayObject> _background;
    std::shared_ptr<display::Sprite> _content;
    std::shared_ptr<display::Quad> _horizontalBar;
    std::shared_ptr<display::Quad> _verticalBar;
    std::shared_ptr<display::Quad> _touchBlocker;
    std::shared_ptr<ILayout> _layout;

    std::optional<float> _explicitWidth, _explicitHeight;
    std::optional<float> _explicitContentWidth, _explicitContentHeight;
    float _maxWidth, _maxHeight;
    float _width = 0, _height = 0;
    float _contentWidth = 0, _contentHeight = 0;
    float _horizontalPosition = 0, _verticalPosition = 0;
    float _maxHorizontal = 0, _maxVertical = 0;
    bool _dirty = true;
    bool _validating = false;

    ScrollPolicy _horizontalPolicy = ScrollPolicy::Auto;
    ScrollPolicy _verticalPolicy = ScrollPolicy::Auto;
    bool _elasticEdges = true;
    float _elasticity = DEFAULT_ELASTICITY;
    double _elasticSnapDuration = DEFAULT_ELASTIC_SNAP_DURATION;
    double _decelerationRate = DEFAULT_DECELERATION_RATE;
    float _minimumDragDistance = DEFAULT_MINIMUM_DRAG_DISTANCE;
    float _wheelStep = DEFAULT_MOUSE_WHEEL_SCROLL_STEP;
    bool _snapToPages = false;
    float _pageWidth = 0, _pageHeight = 0;
    double _pageThrowDuration = DEFAULT_PAGE_THROW_DURATION;
    bool _ignoresTouches = false;
    bool _clipContent = true;
    ScrollBarDisplayMode _barMode = ScrollBarDisplayMode::Float;

    // The gesture of one finger.
    int _touchId = -1;
    display::Point _touchStart;
    float _startHorizontal = 0, _startVertical = 0;
    bool _dragging = false;
    bool _dragHorizontally = false, _dragVertically = false;
    bool _gestureRefused = false;
    std::deque<Sample> _samples;

    // The scroll in progress and its motion.
    bool _scrolling = false;
    std::shared_ptr<display::Tween> _tween;
    double _tweenProgress = 0;
    std::shared_ptr<ThrowMotion> _throw;
    // False once destroyed, for the motions still on the juggler.
    core::Liveness _alive;
    float _throwVelocityX = 0, _throwVelocityY = 0;
};

}  // namespace platform::controls
