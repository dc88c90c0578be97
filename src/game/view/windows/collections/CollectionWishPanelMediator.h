#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class AudioPlayer;
class CollectionWishPanelItemView;
class CollectionWishPanelView;
class ItemsController;
class NtfUserWishesChanged;
class UIButton;
class UIImage;
class UserWishes;

// Lays the wish list out in the strip's five slots, the first wish in slot 1, and puts
// each wish added while the window is open into the first empty slot. A removed wish is
// the slots' concern; slots never move up.
class CollectionWishPanelMediator {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    const std::vector<std::shared_ptr<CollectionWishPanelItemView>>& slots() const { return _slots; }

private:
    void onWishChanged(const std::string& itemId, bool removed);

    std::shared_ptr<CollectionWishPanelView> _view;
    std::shared_ptr<UserWishes> _wishes;
    std::shared_ptr<NtfUserWishesChanged> _changed;
    std::vector<std::shared_ptr<CollectionWishPanelItemView>> _slots;
    platform::mvc::ScopedConnection _listening;
};

// One slot: the wished item's picture and the delete button while it holds a wish. A tap
// on the picture or the delete button takes the wish off the list; a wish removed
// elsewhere empties the slot that shows it.
class CollectionsWishPanelItemMediator {
public:
    static constexpr const char* IMAGE = "wish_item_image";
    static constexpr const char* DELETE_BUTTON = "btn_delete";
    static constexpr const char* REMOVE_SOUND = "app:/common/sounds/sounds/RemoveWish.mp3";

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    void showItem();
    void removeWish();
    void clear();
    void onImageTouch(platform::display::TouchEvent& event);

    std::shared_ptr<CollectionWishPanelItemView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<UserWishes> _wishes;
    std::shared_ptr<NtfUserWishesChanged> _changed;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<UIImage> _image;
    std::shared_ptr<UIButton> _delete;
    platform::mvc::ScopedConnection _wishChanged;
    platform::mvc::ScopedConnection _itemSet;
    platform::mvc::ScopedConnection _deletePressed;
    platform::display::ScopedEventListener _imageTouches;
};

}  // namespace game
