/*
 * Fills one entry of the version list from the named children of its clip: the background first,
 * then the title line, then the notes. The texts are looked up under keys built from the entry's
 * title key and its version. The measured height goes to the entry last, and the entry then has
 * its list laid out again.
 */
#include "game/view/windows/version/VersionEntryMediator.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/windows/version/VersionEntryView.h"

namespace game {

using platform::display::DisplayObjectContainer;

namespace {

// The key's text; the key itself while no texts are loaded.
std::string localized(const std::string& key) {
    const auto texts = LocalizationController::instance();
    return texts && texts->loaded() ? texts->getString(key) : key;
}

}  // namespace

void VersionEntryMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    const auto entry = std::dynamic_pointer_cast<VersionEntryView>(view());
    // Leaves the entry at its base height, as does the return below for a clip without
    // "description" or "panel_bounds".
    if (!clip || !entry) return;
    auto* bg = dynamic_cast<DisplayObjectContainer*>(clip->getChildByName("bg"));
    if (bg)
        if (const auto* bounds = dynamic_cast<const UIShape*>(bg->getChildByName("bounds")))
            setScale9BG(*bg, bounds->rectangle());
    if (auto* title = dynamic_cast<UITextField*>(clip->getChildByName("title")))
        title->setText(localized(entry->titleKey()) + " " + entry->version());
    auto* description = dynamic_cast<UITextField*>(clip->getChildByName("description"));
    const auto* panel = dynamic_cast<const UIShape*>(clip->getChildByName("panel_bounds"));
    if (!description || !panel) return;
    // Read before auto-size is turned on: from then on the field's height follows its text and the
    // height drawn in the clip is lost.
    const float noted = description->height();
    description->setWordWrap(true);
    description->setAutoScale(false);
    description->setAutoSize(platform::display::TextFieldAutoSize::Vertical);
    description->setAlign(platform::display::HorizontalAlign::Left, platform::display::VerticalAlign::Top);
    description->setText(localized(NOTES + entry->version()));
    // With a panel of 160, a field drawn 40 high and notes that need 100, the entry becomes 160 +
    // 100 - 40 = 220 high.
    entry->setHeight(panel->rectangle().height + description->height() - noted);
}

}  // namespace game
