/*
 * Fills one item cell from the holding and the need it is given. The constructor looks up the
 * picture and the text once, and either may be missing. Each update then writes the text and sets
 * or clears the filter.
 */
#include "game/view/laboratory/DropItemView.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/view/laboratory/LabClips.h"
#include "platform/display/ColorMatrixFilter.h"

namespace game {

// The colour rows add up to 0.79, 0.79 and 0.99, so white turns into a slightly blue grey, and the
// alpha is cut to 0.8.
const std::array<float, 20> DropItemView::GREY_MATRIX{
    0.23f, 0.33f, 0.23f, 0, 0, 0.23f, 0.33f, 0.23f, 0, 0, 0.33f, 0.33f, 0.33f, 0, 0, 0, 0, 0, 0.8f, 0};

DropItemView::DropItemView(platform::display::DisplayObjectContainer* clip, std::string itemId, int32_t count,
                           std::shared_ptr<InventoryItemAsset> asset)
    : _itemId(std::move(itemId)),
      _count(count),
      _asset(std::move(asset)),
      _image(labclips::find<UIImage>(clip, "image")),
      _text(labclips::find<UITextField>(clip, "txt")),
      _greyFilter(std::make_shared<platform::display::ColorMatrixFilter>(GREY_MATRIX)) {}

bool DropItemView::soft() const {
    return _itemId == "soft";
}

void DropItemView::updeteView(int64_t holding, int64_t need) {
    // The two flags can differ: with a count of 5, a need of 3 and a holding of 4, `_grey` is true
    // and the picture stays coloured.
    _grey = _count > holding;
    if (_text) _text->setText(std::to_string(holding) + " / " + std::to_string(need));
    if (!_image) return;
    if (_asset && !_asset->imgSource().empty() && _image->imageSrc() != _asset->imgSource())
        _image->setImageSrc(_asset->imgSource());
    _pictureGrey = need > holding;
    _image->setFilter(_pictureGrey ? _greyFilter : nullptr);
}

}  // namespace game
