/*
 * Fills the page's named children with the texts and the photo of one case. updateView() derives
 * the localization keys and the picture's path from the case's asset, then reaches the targets
 * through two containers of the clip. A target that is absent or of another type is skipped and
 * the others are still filled.
 */
#include "game/view/windows/cases/CaseDoneView.h"

#include "game/asset/common/cases/CaseAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

CaseDoneView::CaseDoneView() : BaseWindowView(SOURCE, std::make_shared<MapWindowDisplayParams>(), false) {}

// Null means that either the container or the child inside it was not found.
DisplayObject* CaseDoneView::articleChild(const std::string& name) const {
    const auto* article = clipChild<DisplayObjectContainer>("article");
    return article ? article->getChildByName(name) : nullptr;
}

DisplayObject* CaseDoneView::photoImage() const {
    const auto* photo = clipChild<DisplayObjectContainer>(PHOTO);
    return photo ? photo->getChildByName("image_back") : nullptr;
}

void CaseDoneView::updateView(const CaseProfile& profile) {
    const auto& asset = profile.caseAsset();
    // With src "harbour" the title's key is "cases/harbour/title".
    const std::string prefix = "cases/" + asset->src().value_or("") + "/";
    const auto text = [this](const std::string& name, const std::string& key, bool leftTop) {
        auto* field = inArticle<UITextField>(name);
        if (!field) return;
        if (leftTop) field->setAlign("left", "top");
        // The static cast holds because inArticle() has already found the field to be a
        // UITextField by a dynamic cast.
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(field->sharedSelf()), key);
    };
    text("title", prefix + "title", false);
    text("head_txt", prefix + "end_article_head", false);
    text("column_left", prefix + "end_article_text", true);
    text("column_right", prefix + "end_article_text2", true);
    // No separator is added between the parts: "icons/" gives "icons/photo.png".
    if (auto* image = dynamic_cast<UIImage*>(photoImage()))
        image->setImageSrc(asset->newsIcons().value_or("") + PHOTO + ".png");
}

std::shared_ptr<IWindow> CaseDoneViews::createCaseDoneWindow() const {
    return std::make_shared<CaseDoneView>();
}

}  // namespace game
