#pragma once

#include <memory>
#include <string>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"
#include "platform/display/NineSliceImage.h"

namespace game::keyframeData {

// A nine-slice image over a picture of a keyframe movie, cut by its library item's
// scaling grid: the corners keep their size, the edges and the centre stretch.
class UIScaleGrid : public platform::display::NineSliceImage, public KeyframeUIItem {
public:
    using NineSliceImage::NineSliceImage;

    const KeyframeClipItemType& uiType() const override;
    std::string name() const override { return DisplayObject::name(); }
    platform::display::DisplayObject* displayObject() const override {
        return const_cast<UIScaleGrid*>(this);
    }
    void destroy() override {}
};

}  // namespace game::keyframeData
