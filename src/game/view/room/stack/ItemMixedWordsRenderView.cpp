/*
 * Shows an item's title in mixed form. completionStep finds the clip's name field, and drawStep
 * then mixes the title anew with the injected random source. Until both the field and the source
 * are there, drawing leaves the entry unchanged.
 */
#include "game/view/room/stack/ItemMixedWordsRenderView.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/view/room/stack/MixedWords.h"
#include "platform/core/Random.h"

namespace game {

ItemMixedWordsRenderView::ItemMixedWordsRenderView() : BaseItemRendererView(CLIP) {
    centreContent();
}

ItemMixedWordsRenderView::~ItemMixedWordsRenderView() = default;

void ItemMixedWordsRenderView::inject(platform::mvc::Injector& in) {
    in.fill(_random);
}

void ItemMixedWordsRenderView::completionStep() {
    _nameField = clip() ? std::dynamic_pointer_cast<UITextField>(clip()->getUIItem(NAME_FIELD)) : nullptr;
    if (_nameField) {
        _nameField->setAutoScale(true);
        _nameField->setText("");
    }
    takeClipSize();
    // The scale is set before the pivots because height() includes it: a clip 50 high gives a
    // height() of 40 and a pivot Y of 20.
    setScaleY(PANEL_SCALE_Y);
    setX(x() - SHIFT_LEFT);
    setPivotX(width() / 2);
    setPivotY(height() / 2);
}

void ItemMixedWordsRenderView::drawStep(const std::shared_ptr<IPlayRoomItemInfo>& item) {
    if (!_nameField || !_random) return;
    _nameField->setText(MixedWords::mix(titleOf(*item), *_random));
}

}  // namespace game
