/*
 * Helpers shared by the decor windows, all static and without state of their own. One group turns
 * a level into its name, picture, lock state or time text; another finds children of a clip by
 * name and tolerates missing ones. fillSlot and fillRow combine the two to draw a comparison side
 * or a scrolling row. A window whose pack lacks an element therefore just leaves that element
 * unfilled.
 */
#include "game/view/playerRoom/windows/DecorWindowParts.h"

#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/asset/common/playerRoom/DecorUpgaradeAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/binding/DatePropertyConverter.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"
#include "game/view/playerRoom/windows/DecorUpgradePreviewView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

namespace pd = platform::display;

// For example, piece "sofa" with level "2" gives "decor/sofa/level_2". A missing id leaves its
// part of the key empty.
std::string DecorWindowParts::levelNameKey(const Decor& decor, const DecorUpgaradeAsset& level) {
    return "decor/" + decor.asset()->id().value_or("") + "/level_" + level.id().value_or("");
}

// The key also comes back when there is no localization controller, so a caller gets something to
// display in that case too.
std::string DecorWindowParts::text(const std::string& key) {
    const auto texts = LocalizationController::instance();
    return texts && texts->loaded() ? texts->getString(key) : key;
}

// A level without an address is treated like one with an unsuitable address: both log the warning
// and yield PREVIEW.
std::string DecorWindowParts::imageOf(const DecorUpgaradeAsset& level) {
    const std::string address = level.image().value_or("");
    if (!address.empty() && TaskPictures::plainAddress(address)) return address;
    platform::core::Log::warning("decor: the level picture \"" + address +
                                 "\" is no plain picture address; the apartment's preview shows");
    return PREVIEW;
}

// Reaching the unlock level is enough: a level that unlocks at 5 is locked for a player at 4 and
// open at 5.
bool DecorWindowParts::locked(const DecorUpgaradeAsset& level, int32_t playerLevel) {
    return level.unlockLevel() > playerLevel;
}

// Each row of five numbers weighs red, green, blue, alpha and an offset for one output channel.
// Red and green share the same weights while blue has slightly larger ones, so white comes out as
// about 0.79, 0.79, 0.99, a grey with a blue tint. The last row multiplies alpha by 0.8.
std::shared_ptr<pd::ColorMatrixFilter> DecorWindowParts::greyFilter() {
    return std::make_shared<pd::ColorMatrixFilter>(pd::ColorMatrixFilter::Matrix4x5{
        0.23f, 0.33f, 0.23f, 0, 0, 0.23f, 0.33f, 0.23f, 0, 0, 0.33f, 0.33f, 0.33f, 0, 0, 0, 0, 0, 0.8f, 0});
}

// The clamp comes before the conversion, so a countdown that has overshot to -500 ms is formatted
// as 0 ms.
std::string DecorWindowParts::timeText(double ms) {
    return DatePropertyConverter().convert(platform::core::Value(ms < 0 ? 0.0 : ms)).toText();
}

// Slots go in from left to right in vector order. WindowDecorListMediator computes its scroll
// position from a piece's index, so it depends on this order and on the left alignment. With no
// list, nothing is built.
void DecorWindowParts::fillRow(UIScrollArea* list,
                               const std::vector<std::shared_ptr<DecorUpgradePreviewView>>& slots) {
    if (!list) return;
    auto layout = std::make_shared<platform::controls::HorizontalLayout>();
    layout->setHorizontalAlign(platform::controls::HorizontalAlign::Left);
    layout->setVerticalAlign(platform::controls::VerticalAlign::Top);
    auto row = std::make_shared<platform::controls::LayoutGroup>(layout);
    for (const auto& slot : slots) row->addChild(slot);
    list->addContainer(row);
    // The scroll viewport takes the size of the area itself.
    list->scroll()->setSize(list->width(), list->height());
    list->scroll()->setVerticalScrollPolicy(platform::controls::ScrollPolicy::Off);
}

// The panel is tried first and the clip itself second, so packs of either layout work. The result
// is null when neither holds a scroll area, which fillRow accepts.
UIScrollArea* DecorWindowParts::previewList(pd::DisplayObjectContainer* clip) {
    pd::DisplayObjectContainer* panel = container(clip, "panel_preview");
    auto* list = dynamic_cast<UIScrollArea*>(panel ? panel->getChildByName("items_list") : nullptr);
    if (!list && clip) list = dynamic_cast<UIScrollArea*>(clip->getChildByName("items_list"));
    return list;
}

// Null stands for a missing parent, a missing child or a child of another type, so lookups can be
// nested without checks in between.
pd::DisplayObjectContainer* DecorWindowParts::container(pd::DisplayObjectContainer* parent,
                                                        const char* name) {
    return parent ? dynamic_cast<pd::DisplayObjectContainer*>(parent->getChildByName(name)) : nullptr;
}

UITextField* DecorWindowParts::textField(pd::DisplayObjectContainer* parent, const char* name) {
    return parent ? dynamic_cast<UITextField*>(parent->getChildByName(name)) : nullptr;
}

void DecorWindowParts::setText(pd::DisplayObjectContainer* parent, const char* name,
                               const std::string& value) {
    if (UITextField* field = textField(parent, name)) field->setText(value);
}

void DecorWindowParts::show(pd::DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

// Each element is looked up on its own, so a slot lacking one of them still gets the others. The
// level may be null, but the piece is always required.
void DecorWindowParts::fillSlot(pd::DisplayObjectContainer* slot, const Decor& decor,
                                const std::shared_ptr<DecorUpgaradeAsset>& level, bool grey) {
    if (!slot) return;
    setText(slot, "label", level ? text(levelNameKey(decor, *level)) : "");
    if (UITextField* comfort = textField(slot, "comfort")) {
        comfort->setAlign("left", "center");
        comfort->setText(level ? std::to_string(level->comfortCount()) : "");
    }
    if (auto* image = dynamic_cast<UIImage*>(slot->getChildByName("image"))) {
        // A new source drops the filter: it is set once the source is.
        image->setImageSrc(level ? imageOf(*level) : PREVIEW);
        image->setFilter(grey ? greyFilter() : nullptr);
    }
}

}  // namespace game
