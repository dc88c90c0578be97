/*
 * Places an item's picture in the clip's container and owns it until it is replaced or disposed
 * of. completionStep finds the container, drawStep asks the source for a picture and showPicture
 * fits it in. The source is held weakly, so once it has gone a draw changes nothing.
 */
#include "game/view/room/stack/ItemShadowRendererView.h"

#include <algorithm>

#include "game/asset/xmlui/UIClip.h"
#include "game/view/room/stack/ItemShadowImageSource.h"
#include "platform/display/Image.h"

namespace game {

namespace pd = platform::display;

ItemShadowRendererView::ItemShadowRendererView() : BaseItemRendererView(CLIP) {}

ItemShadowRendererView::~ItemShadowRendererView() = default;

void ItemShadowRendererView::completionStep() {
    const auto item = clip() ? clip()->getUIItem(CONTAINER) : nullptr;
    _container = item ? dynamic_cast<pd::DisplayObjectContainer*>(item->displayObject()) : nullptr;
}

void ItemShadowRendererView::drawStep(const std::shared_ptr<IPlayRoomItemInfo>& item) {
    if (const auto source = _source.lock()) showPicture(source->getItemView(*item));
}

void ItemShadowRendererView::showPicture(const std::shared_ptr<pd::Image>& picture) {
    if (!picture || !_container || picture == _picture || picture->parent() == _container) return;
    // The old picture leaves before the container is measured, or its bounds would count towards
    // the area the new one must fit.
    if (_picture) _picture->removeFromParent(true);
    _picture = picture;
    _container->setPosition(0, CONTAINER_Y);
    _container->setScaleY(CONTAINER_SCALE_Y);
    const pd::Rect area = _container->getBounds(_container);
    const pd::Rect own = picture->getBounds(picture.get());
    if (own.width > 0 && own.height > 0 && area.width > 0 && area.height > 0) {
        // The smaller ratio keeps the whole picture inside. For an area of 100 by 60 and a picture
        // of 200 by 60, fit is 0.5 and Y becomes 30 - 15 = 15; X stays at the left edge.
        const float fit = std::min(area.width / own.width, area.height / own.height);
        picture->setScale(fit);
    }
    picture->setX(0);
    picture->setY(area.height / 2 - own.height * picture->scaleY() / 2);
    _container->addChild(picture);
}

void ItemShadowRendererView::dispose() {
    if (_picture) _picture->removeFromParent(true);
    _picture.reset();
    _container = nullptr;
    BaseItemRendererView::dispose();
}

}  // namespace game
