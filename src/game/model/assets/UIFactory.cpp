/*
 * Turns the ui_type property of a requested element into a new control. The constructor fills a
 * table from type name to maker function, and elementRequestHandler looks a name up there and
 * hands the made control to the request. Handling a request only reads the table, so a class
 * registered later affects just the requests that come after it.
 */
#include "game/model/assets/UIFactory.h"

#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UICharacterPanel.h"
#include "game/asset/uiElements/UICharactersPanel.h"
#include "game/asset/uiElements/UICloseButton.h"
#include "game/asset/uiElements/UIComboProgressBar.h"
#include "game/asset/uiElements/UIDialogPanel.h"
#include "game/asset/uiElements/UIGreenButton.h"
#include "game/asset/uiElements/UIIcon.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UILabel.h"
#include "game/asset/uiElements/UIListBox.h"
#include "game/asset/uiElements/UIMoneyHard.h"
#include "game/asset/uiElements/UIMoneySoft.h"
#include "game/asset/uiElements/UINamePanel.h"
#include "game/asset/uiElements/UIPanel.h"
#include "game/asset/uiElements/UIProgressBar.h"
#include "game/asset/uiElements/UIScalablePanel.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UIStarsBar.h"
#include "game/asset/uiElements/UIWindowBackground.h"
#include "game/asset/xmlui/UIElementRequest.h"
#include "game/asset/xmlui/UIItemSprite.h"
#include "game/asset/xmlui/UILibraryElementAsset.h"
#include "platform/core/Log.h"

namespace game {

// These calls go through the template overload, which wraps std::make_shared for the class in a
// lambda and passes it to the overload taking a Maker. The names must match the ui_type text
// exactly, case included, because the lookup compares whole strings.
UIFactory::UIFactory() {
    registerClass<UIButton>("button");
    registerClass<UIProgressBar>("progress_bar");
    registerClass<UIComboProgressBar>("combo_progress_bar");
    registerClass<UIStarsBar>("stars_bar");
    registerClass<UIIcon>("icon");
    registerClass<UILabel>("label");
    registerClass<UIImage>("image");
    registerClass<UIPanel>("panel");
    registerClass<UIScalablePanel>("scalable_panel");
    registerClass<UIDialogPanel>("dialog_panel");
    registerClass<UINamePanel>("name_panel");
    registerClass<UICharactersPanel>("characters_panel");
    registerClass<UICharacterPanel>("character_panel");
    registerClass<UIScrollArea>("scroll_area");
    registerClass<UIListBox>("listbox");
    registerClass<UIWindowBackground>("bg_window");
    registerClass<UICloseButton>("btn_close");
    registerClass<UIGreenButton>("btn_green");
    registerClass<UIMoneySoft>("soft");
    registerClass<UIMoneyHard>("hard");
    registerClass<UIBtnTrap>("btn_trap");
}

void UIFactory::registerClass(const std::string& uiType, Maker maker) {
    // operator[] is what lets a later registration win; emplace would keep the first maker.
    _classes[uiType] = std::move(maker);
}

void UIFactory::elementRequestHandler(UIElementRequest& request) const {
    const auto uiType = request.elementAsset()->property("ui_type");
    if (!uiType) return;
    const auto found = _classes.find(*uiType);
    if (found == _classes.end()) {
        platform::core::trace("UIClass not found:" + *uiType);
        return;
    }
    // The maker runs once per request, so two "button" elements get two separate controls.
    request.setResponce(found->second());
}

}  // namespace game
