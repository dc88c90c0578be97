/*
 * Places a display object along one axis: apply holds the arithmetic of each rule, while the
 * horizontal and vertical classes supply the coordinate, pivot and size it works on.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIAlign.h"

#include "platform/display/DisplayObject.h"

namespace game::keyframeData {

using platform::display::DisplayObject;

void UIAlign::apply(DisplayObject& object, double size, double startPosition) const {
    const auto s = static_cast<float>(static_cast<int>(size));
    const auto a = static_cast<float>(static_cast<int>(startPosition));
    switch (_rule) {
        case Rule::None:
            return;
        case Rule::Start:
            // The pivot is added because a position says where the pivot lies, not the edge. An
            // object without a parent stays where it is.
            if (object.parent()) setPosition(object, a + pivot(object));
            return;
        case Rule::End:
            if (object.parent()) setPosition(object, a + s + pivot(object) - extent(object));
            // Start 10, size 100, pivot 5 and extent 30 give 85, so the far edge falls on 110.
            return;
        case Rule::Center: {
            const float centred = a + s * 0.5f + pivot(object) - extent(object) * 0.5f;
            // An object of 50 centred in 20 from 0 with no pivot would land at -15, and is put at
            // 0.
            setPosition(object, centred < 0 ? 0 : centred);
            return;
        }
    }
}

void UIHorizontalAlign::setPosition(DisplayObject& object, float value) const {
    object.setX(value);
}

float UIHorizontalAlign::pivot(const DisplayObject& object) const {
    return object.pivotX();
}

float UIHorizontalAlign::extent(DisplayObject& object) const {
    return object.width();
}

void UIVerticalAlign::setPosition(DisplayObject& object, float value) const {
    object.setY(value);
}

float UIVerticalAlign::pivot(const DisplayObject& object) const {
    return object.pivotY();
}

float UIVerticalAlign::extent(DisplayObject& object) const {
    return object.height();
}

}  // namespace game::keyframeData
