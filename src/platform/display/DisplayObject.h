#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/INumericProperties.h"
#include "platform/display/RenderContext.h"
#include "platform/mvc/IView.h"
#include "platform/render/Painter.h"

namespace platform::display {

class DisplayObjectContainer;
class FragmentFilter;
class Stage;

// An object of the display list: where it is, how it is turned and scaled, whether it is
// shown and touched, and the events it hears. Objects live in std::shared_ptr; a
// container owns its children, and a child knows its parent by a plain pointer. Every
// object is a view the mediator map can pair with a mediator.
class DisplayObject : public EventDispatcher,
                      public INumericProperties,
                      public mvc::IView,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    float x() const { return _x; }
    float y() const { return _y; }
    void setX(float value);
    void setY(float value);
    void setPosition(float x, float y);
    float pivotX() const { return _pivotX; }
    float pivotY() const { return _pivotY; }
    void setPivotX(float value);
    void setPivotY(float value);
    // A negative scale mirrors the object along that axis.
    float scaleX() const { return _scaleX; }
    float scaleY() const { return _scaleY; }
    void setScaleX(float value);
    void setScaleY(float value);
    void setScale(float value);
    // Radians, kept in [-pi, pi].
    float rotation() const { return _rotation; }
    void setRotation(float value);
    float skewX() const { return _skewX; }
    float skewY() const { return _skewY; }
    void setSkewX(float value);
    void setSkewY(float value);

    // The size of the bounds in the parent's space. Setting it rescales the object
    // (keeping a mirrored object mirrored); text fields override it to size their area.
    virtual float width();
    virtual float height();
    virtual void setWidth(float value);
    virtual void setHeight(float value);

    float alpha() const { return _alpha; }
    void setAlpha(float value);  // clamped to [0, 1]
    bool visible() const { return _visible; }
    void setVisible(bool value);
    // Untouchable objects (and their children) are never the target of a touch.
    bool touchable() const { return _touchable; }
    void setTouchable(bool value) { _touchable = value; }
    // Absent: drawn with the blend mode of the parent.
    std::optional<render::BlendMode> blendMode() const { return _blendMode; }
    void setBlendMode(std::optional<render::BlendMode> mode);

    // The object is shown only where its mask draws opaque pixels. A mask without a
    // parent lies in this object's space; one in the display list lies where the list
    // puts it, and is drawn only as a mask (whether visible or not). An axis-aligned
    // quad clips by a scissor rectangle, anything else through the stencil. Touches
    // outside the mask's bounds miss the object. An object masks at most one other:
    // giving it to a second takes it from the first.
    const std::shared_ptr<DisplayObject>& mask() const { return _mask; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    // The object this one masks, or null.
    DisplayObject* maskee() const { return _maskee; }
    bool isMask() const { return _maskee != nullptr; }
    // The one filter slot: the object is drawn through the filter (a chain for more
    // than one). Replacing it leaves the old filter to its other owners.
    const std::shared_ptr<FragmentFilter>& filter() const { return _filter; }
    void setFilter(std::shared_ptr<FragmentFilter> filter);

    DisplayObjectContainer* parent() const { return _parent; }
    // The topmost ancestor (this object when it has no parent).
    DisplayObject* base();
    // The stage this object is shown on, or null.
    Stage* stage();

    // The transform from this object's space to `targetSpace` (null: the base's space).
    Matrix transformationMatrix() const;  // to the parent's space
    Matrix getTransformationMatrix(const DisplayObject* targetSpace);
    // The bounds in `targetSpace` (null: the base's space).
    virtual Rect getBounds(const DisplayObject* targetSpace) = 0;
    Point localToGlobal(Point local);
    Point globalToLocal(Point global);

    // The object hit at a point of this object's space, or null. Hidden or untouchable
    // objects are never hit; a touchable object at alpha 0 is.
    virtual DisplayObject* hitTest(Point local);

    // Takes the object out of its parent, optionally disposing it.
    void removeFromParent(bool dispose = false);
    // Drops all listeners; subclasses free their resources. Safe to call twice.
    virtual void dispose();

    // Draws the object with the context's transform, alpha and blend mode.
    virtual void render(RenderContext& context);
    // Draws it as its parent does: through its mask and its filter, then render().
    void renderWithEffects(RenderContext& context);
    // Whether a point of this object's space lies inside its mask (true without one).
    bool hitTestMask(Point local);

    // x, y, pivotX, pivotY, scaleX, scaleY, scale, rotation, skewX, skewY, alpha, width, height.
    std::optional<double> numericProperty(std::string_view name) const override;
    bool setNumericProperty(std::string_view name, double value) override;

    // Which stage root this object is (the stage, or its native overlay tree), if any.
    virtual Stage* rootStage() { return nullptr; }
    // This object as a container, or null; cheaper than a cast on every frame.
    virtual DisplayObjectContainer* asContainer() { return nullptr; }

    // A shared pointer to this object; a non-owning one when it does not live in a
    // shared pointer (a stage kept by value).
    std::shared_ptr<DisplayObject> sharedSelf();

    // Whether the object has a listener of "enterFrame"; the stage keeps those on it.
    bool hearsEnterFrame() const { return _hearsEnterFrame; }

protected:
    // Something the parent's draw list keeps of this object changed: where it lies, how
    // it is shown, or what it draws.
    void drawStateChanged();
    void collectBubbleChain(std::vector<std::shared_ptr<EventDispatcher>>& chain) override;
    void listenersChanged(const std::string& type) override;

private:
    friend class DisplayObjectContainer;

    std::string _name;
    float _x = 0, _y = 0;
    float _pivotX = 0, _pivotY = 0;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    float _skewX = 0, _skewY = 0;
    float _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    std::optional<render::BlendMode> _blendMode;
    std::shared_ptr<DisplayObject> _mask;
    DisplayObject* _maskee = nullptr;
    std::shared_ptr<FragmentFilter> _filter;
    DisplayObjectContainer* _parent = nullptr;
    bool _announcedOnStage = false;  // heard "addedToStage" and not yet "removedFromStage"
    bool _hearsEnterFrame = false;
    mutable Matrix _matrix;
    mutable bool _matrixDirty = true;
};

}  // namespace platform::display
