#pragma once

#include <memory>

#include "game/view/room/stack/BaseItemRendererView.h"

namespace platform::display {
class Image;
}

namespace game {

class ItemShadowImageSource;

// A search-list entry showing its item's silhouette in the clip's "container", fitted
// to it keeping its proportions. A new picture replaces the one shown, which is freed
// with its texture; without a new one the old picture stays.
class ItemShadowRendererView : public BaseItemRendererView {
public:
    static constexpr const char* CLIP = "control_shadow";
    static constexpr const char* CONTAINER = "container";
    static constexpr float CONTAINER_Y = 4;
    static constexpr float CONTAINER_SCALE_Y = 0.5f;

    ItemShadowRendererView();
    ~ItemShadowRendererView() override;

    void setSource(std::weak_ptr<ItemShadowImageSource> source) { _source = std::move(source); }
    void showPicture(const std::shared_ptr<platform::display::Image>& picture);
    const std::shared_ptr<platform::display::Image>& picture() const { return _picture; }
    platform::display::DisplayObjectContainer* container() const { return _container; }
    void dispose() override;

protected:
    void completionStep() override;
    void drawStep(const std::shared_ptr<IPlayRoomItemInfo>& item) override;

private:
    std::weak_ptr<ItemShadowImageSource> _source;
    platform::display::DisplayObjectContainer* _container = nullptr;
    std::shared_ptr<platform::display::Image> _picture;
};

}  // namespace game
