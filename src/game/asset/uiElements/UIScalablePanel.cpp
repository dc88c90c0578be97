#include "game/asset/uiElements/UIScalablePanel.h"

#include <algorithm>
#include <cstdint>

#include "platform/display/Event.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::Event;

void UIScalablePanel::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIPanel::declareUIPostConstruct(table);
    table.postConstruct("init", &UIScalablePanel::init);
}

void UIScalablePanel::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    UIPanel::init(element);
    _items.clear();
    for (const auto& child : children())
        if (auto item = std::dynamic_pointer_cast<UIItem>(child)) _items.push_back(item);
    // Positions less than 1 apart count as equal and keep their order (an insertion sort,
    // as the cut comparison is no strict order).
    for (size_t i = 1; i < _items.size(); ++i) {
        for (size_t j = i; j > 0; --j) {
            const auto diff =
                static_cast<int>(_items[j]->displayObject()->x() - _items[j - 1]->displayObject()->x());
            if (diff >= 0) break;
            std::swap(_items[j], _items[j - 1]);
        }
    }
    setWidth(baseWidth());
    addEventListener(Event::ADDED, [this](Event& e) { onChildrenChanged(e, true); });
    addEventListener(Event::REMOVED, [this](Event& e) { onChildrenChanged(e, false); });
}

void UIScalablePanel::onChildrenChanged(Event& event, bool added) {
    auto* object = dynamic_cast<DisplayObject*>(event.target());
    auto item = object ? std::dynamic_pointer_cast<UIItem>(object->sharedSelf()) : nullptr;
    if (!item) return;
    // "removed" comes while the object is still in place.
    const bool directChild = added && object->parent() == this;
    const auto listed = std::find(_items.begin(), _items.end(), item);
    if (!directChild && listed != _items.end())
        _items.erase(listed);
    else if (directChild && listed == _items.end())
        _items.push_back(item);
    layout();
}

void UIScalablePanel::setWidth(float value) {
    _layoutWidth = value;
    layout();
}

void UIScalablePanel::setPaddingRight(float value) {
    _paddingRight = value;
    layout();
}

int UIScalablePanel::scaleFit(const UIItem& item) {
    if (!item.hasProperty(SCALE_FIT)) return 0;
    // Not a number counts 0, fractions are cut, and a huge text cannot overflow.
    return item.property(SCALE_FIT).toInt32();
}

void UIScalablePanel::layout() {
    int32_t staticWidth = 0;
    int sectors = 0;
    for (const auto& item : _items) {
        const int fit = scaleFit(*item);
        if (fit == 0)
            staticWidth = static_cast<int32_t>(staticWidth + item->displayObject()->width());
        else
            sectors += fit;
    }
    const float fitWidth = _layoutWidth - static_cast<float>(staticWidth) - _paddingRight;
    float start = sectors == 0 ? (_layoutWidth - static_cast<float>(staticWidth)) / 2 : 0;
    for (const auto& item : _items) {
        DisplayObject* object = item->displayObject();
        const int fit = scaleFit(*item);
        if (fit != 0) object->setWidth(fitWidth * static_cast<float>(fit) / static_cast<float>(sectors));
        object->setX(start);
        object->setVisible(true);
        start += object->width();
    }
    if (backgroundSkin())
        if (DisplayObject* skin = getChildByName(*backgroundSkin())) skin->setWidth(_layoutWidth);
}

void UIScalablePanel::destroy() {
    auto items = std::move(_items);
    _items.clear();
    UIPanel::destroy();
    for (const auto& item : items) item->destroy();
}

}  // namespace game
