/*
 * Holds what one drop cell shows and reports the width the cell takes up, which depends on whether
 * its clip is in yet.
 */
#include "game/view/windows/snetchen/SnetchenDropItemView.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/utils/Links.h"

namespace game {

SnetchenDropItemView::SnetchenDropItemView(std::shared_ptr<InventoryItemAsset> item, int32_t count,
                                           int32_t chance)
    : UIControlView(Links::WINDOWS_SNETCHEN, LIBRARY_ITEM, true, false),
      _asset(std::move(item)),
      _count(count),
      _chance(chance) {}

float SnetchenDropItemView::width() {
    if (!rootClip()) return WIDTH;
    // The clip's "bounds" marker gives its size; its pictures may be narrower.
    if (const auto* bounds = dynamic_cast<const UIShape*>(rootClip()->getChildByName("bounds")))
        return bounds->rectangle().width;
    // A clip without the marker is measured by its whole content.
    return rootClip()->width();
}

// asset() is null from here on, so code that may run later has to test it, as the cell's mediator
// does.
void SnetchenDropItemView::dispose() {
    _asset.reset();
    UIControlView::dispose();
}

}  // namespace game
