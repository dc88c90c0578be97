#pragma once

namespace game::keyframeData {

// An item of the older UI-item layer that a scaling panel stretches: it takes a new
// size, and tells its own.
class IResizebleUIItem {
public:
    virtual ~IResizebleUIItem() = default;
    virtual void resize(float width, float height) = 0;
    virtual float width() const = 0;
    virtual float height() const = 0;
};

}  // namespace game::keyframeData
