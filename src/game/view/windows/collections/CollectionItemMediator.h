#pragma once

#include <memory>
#include <string>

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class CollectionItemView;
class Collections;
class ItemsController;
class NtfCollectionCompleted;
class NtfCollectionScroll;
class NtfInventoryItemAssetAdded;
class UITextField;
class WindowsList;

// Drives one slot of a collection card: the item's picture, greyed while none is owned
// and hidden behind the unknown-item picture in a story collection never handed in; the
// activator's count; a tap on an item or activator (not during a scroll) opens its info
// window. A picture that cannot be had shows the unknown item and still counts as loaded.
class CollectionItemMediator {
public:
    static constexpr const char* UNKNOWN_ITEM = "app:/common/items/unknow_item.png";
    static constexpr const char* ACTIVATOR_COUNT = "activator_count_txt";
    static constexpr uint32_t ENOUGH_COLOR = 0xC8CEC9;
    static constexpr uint32_t SHORT_COLOR = 0xFF6666;
    static constexpr platform::display::ColorMatrixFilter::Matrix4x5 GREY{
        0.23f, 0.33f, 0.23f, 0, 0, 0.23f, 0.33f, 0.23f, 0, 0, 0.33f, 0.33f, 0.33f, 0, 0, 0, 0, 0, 0.8f, 0};

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    void showPicture();
    void showActivatorCount();
    void onItemAdded(const std::string& itemId);
    void onAnyHandIn();
    // Ungreyed, and its own picture in place of the unknown item.
    void showOwnPicture();
    void setGrey(bool grey);
    void listenTouches(bool on);
    void onTouch(platform::display::TouchEvent& event);
    void onPictureFailed();

    std::shared_ptr<CollectionItemView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<Collections> _collections;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<NtfCollectionScroll> _scroll;
    std::shared_ptr<NtfInventoryItemAssetAdded> _added;
    std::shared_ptr<NtfCollectionCompleted> _completed;
    bool _scrolling = false;
    bool _grey = false;
    platform::mvc::ScopedConnection _scrollListening;
    platform::mvc::ScopedConnection _addedListening;
    platform::mvc::ScopedConnection _completedListening;
    platform::display::ScopedEventListener _touches;
};

}  // namespace game
