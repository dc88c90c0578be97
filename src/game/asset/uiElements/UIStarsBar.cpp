/*
 * Finds the numbered star containers once in init and then switches the two pictures of each
 * between lit and unlit. The star list holds plain pointers into the display list, so it must not
 * outlive those children. Both setValue and the stage callback go through show.
 */
#include "game/asset/uiElements/UIStarsBar.h"

#include <string>

#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

using platform::display::DisplayObject;

UIStarsBar::UIStarsBar() {
    IViewAddedRemoved::follow(*this, *this);
}

void UIStarsBar::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIItemSprite::declareUIPostConstruct(table);
    table.postConstruct("init", &UIStarsBar::init);
}

void UIStarsBar::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
    // A missing bound counts as 0, so a bar with neither property looks for "x0"; a last below
    // first gives no stars.
    const auto bound = [this](const char* key) { return hasProperty(key) ? property(key).toInt32() : 0; };
    const int first = bound("stars_first");
    const int last = bound("stars_last");
    for (int n = first; n <= last; ++n) {
        const std::string name = "x" + std::to_string(n);
        DisplayObject* star = getChildByName(name);
        auto* holder = star ? star->asContainer() : nullptr;
        if (!holder)
            throw platform::core::Error("Stars bar <" + this->name() + "> has no star <" + name + ">");
        Star item{n, holder->getChildByName("normal"), holder->getChildByName("not_active")};
        if (!item.normal || !item.notActive)
            throw platform::core::Error("Star <" + name + "> needs <normal> and <not_active>");
        _stars.push_back(item);
    }
}

void UIStarsBar::setValue(int value) {
    _value = value;
    // Compares with the star's number, not its index: for stars 2 to 4, value 3 lights 2 and 3.
    for (const auto& star : _stars) show(star, value >= star.number);
}

// Leaves _value alone, so value() still reports the last number set.
void UIStarsBar::viewAdded() {
    for (const auto& star : _stars) show(star, true);
}

void UIStarsBar::show(const Star& star, bool lit) {
    star.normal->setVisible(lit);
    star.notActive->setVisible(!lit);
}

void UIStarsBar::destroy() {
    _stars.clear();
    UIItemSprite::destroy();
}

}  // namespace game
