#pragma once

#include <string>
#include <string_view>
#include <typeindex>

#include "game/utils/Enum.h"

namespace platform::display {
class DisplayObject;
}

namespace game::keyframeData {

// An alignment of a panel of the older UI-item layer along one axis, by the name its
// description gives. Each member places an object of a size from a start position: at
// the start, at the end, or centred (never before 0). The size and the start are whole
// numbers: a fraction passed in is cut off.
class UIAlign : public Enum {
public:
    void apply(platform::display::DisplayObject& object, double size, double startPosition = 0) const;
    // The one of the two that lies along this member's axis.
    virtual double getSizeForCurrentAlign(double screenWidth, double screenHeight) const = 0;
    virtual double getPositionForCurrentAlign(double x, double y) const = 0;

protected:
    enum class Rule { None, Start, End, Center };
    UIAlign(std::type_index enumClass, std::string name, Rule rule)
        : Enum(enumClass, std::move(name), 0), _rule(rule) {}
    ~UIAlign() = default;

    // Where the object lies along the axis, its pivot and its size there.
    virtual void setPosition(platform::display::DisplayObject& object, float value) const = 0;
    virtual float pivot(const platform::display::DisplayObject& object) const = 0;
    virtual float extent(platform::display::DisplayObject& object) const = 0;

private:
    Rule _rule;
};

// Along x. A missing or unknown name is NO_ALIGNMENT, which leaves the object alone.
class UIHorizontalAlign final : public UIAlign {
public:
    static const UIHorizontalAlign NO_ALIGNMENT;
    static const UIHorizontalAlign LEFT;
    static const UIHorizontalAlign RIGHT;
    static const UIHorizontalAlign CENTER;

    static const UIHorizontalAlign& parse(std::string_view name) {
        return *Enum::parse<UIHorizontalAlign>(name, &NO_ALIGNMENT);
    }
    double getSizeForCurrentAlign(double screenWidth, double) const override { return screenWidth; }
    double getPositionForCurrentAlign(double x, double) const override { return x; }

private:
    UIHorizontalAlign(std::string name, Rule rule)
        : UIAlign(typeid(UIHorizontalAlign), std::move(name), rule) {}
    void setPosition(platform::display::DisplayObject& object, float value) const override;
    float pivot(const platform::display::DisplayObject& object) const override;
    float extent(platform::display::DisplayObject& object) const override;
};

// Along y. A missing or unknown name is NO_ALIGNMENT, which leaves the object alone.
class UIVerticalAlign final : public UIAlign {
public:
    static const UIVerticalAlign NO_ALIGNMENT;
    static const UIVerticalAlign TOP;
    static const UIVerticalAlign BOTTOM;
    static const UIVerticalAlign CENTER;

    static const UIVerticalAlign& parse(std::string_view name) {
        return *Enum::parse<UIVerticalAlign>(name, &NO_ALIGNMENT);
    }
    double getSizeForCurrentAlign(double, double screenHeight) const override { return screenHeight; }
    double getPositionForCurrentAlign(double, double y) const override { return y; }

private:
    UIVerticalAlign(std::string name, Rule rule) : UIAlign(typeid(UIVerticalAlign), std::move(name), rule) {}
    void setPosition(platform::display::DisplayObject& object, float value) const override;
    float pivot(const platform::display::DisplayObject& object) const override;
    float extent(platform::display::DisplayObject& object) const override;
};

inline const UIHorizontalAlign UIHorizontalAlign::NO_ALIGNMENT{"", Rule::None};
inline const UIHorizontalAlign UIHorizontalAlign::LEFT{"left", Rule::Start};
inline const UIHorizontalAlign UIHorizontalAlign::RIGHT{"right", Rule::End};
inline const UIHorizontalAlign UIHorizontalAlign::CENTER{"center", Rule::Center};

inline const UIVerticalAlign UIVerticalAlign::NO_ALIGNMENT{"", Rule::None};
inline const UIVerticalAlign UIVerticalAlign::TOP{"top", Rule::Start};
inline const UIVerticalAlign UIVerticalAlign::BOTTOM{"bottom", Rule::End};
inline const UIVerticalAlign UIVerticalAlign::CENTER{"center", Rule::Center};

}  // namespace game::keyframeData
