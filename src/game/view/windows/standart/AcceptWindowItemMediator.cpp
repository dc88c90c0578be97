/*
 * Draws one purchase slot as soon as its clip is in: the view supplies the record, count and name
 * flag, and completed() writes them into the clip's named children. A child the clip lacks is
 * skipped, and a null record still leaves a picture and a count to show.
 */
#include "game/view/windows/standart/AcceptWindowItemMediator.h"

#include <string>

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/windows/standart/AcceptWindowItemView.h"

namespace game {

void AcceptWindowItemMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view);
}

void AcceptWindowItemMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return;
    const auto& asset = _view->asset();
    if (auto* image = dynamic_cast<UIImage*>(clip->getChildByName("item_img")))
        image->setImageSrc(asset && !asset->imgSource().empty() ? asset->imgSource() : UNKNOWN_IMAGE);
    if (auto* count = dynamic_cast<UITextField*>(clip->getChildByName("count_txt")))
        count->setText(_view->count() > 1 ? std::to_string(_view->count()) : "");
    if (auto* name = dynamic_cast<UITextField*>(clip->getChildByName("name_txt"))) {
        // The null test on the record comes first and carries into the branch below, which
        // dereferences it for the id. A record without an id gives the key "items//name".
        const bool shown =
            asset && _view->showName() && !std::dynamic_pointer_cast<PuzzlePieceItemAsset>(asset);
        name->setVisible(shown);
        if (shown)
            LocalizationController::addLocalizationReady(
                std::static_pointer_cast<UITextField>(name->sharedSelf()),
                "items/" + asset->id().value_or("") + "/name");
    }
}

}  // namespace game
