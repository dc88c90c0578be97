#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "game/view/windows/BaseWindowMediator.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class LayoutGroup;
}

namespace game {

class CollectionCompletedWindowView;
class CollectionRewardView;
class Collections;
class CurrentScreen;
class ItemsController;

// Fills the completed window: the collection's own item, a line for the soft money and one
// per reward record (all of them), the offer-panel animation; the window shows once that
// animation is in. Either button closes it; when screens wait meanwhile (a queued
// interview), the screen fades and the map is entered so that they run.
class CollectionCompletedWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* ANIMATION = "app:/common/x1/special_offer_panel.zip";
    static constexpr const char* SOUND = "app:/common/sounds/sounds/LevelUp.mp3";

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    void addLine(const std::string& itemId, int32_t count);
    void close();

    std::shared_ptr<CollectionCompletedWindowView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<Collections> _collections;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<platform::controls::LayoutGroup> _lines;
    platform::mvc::ScopedConnection _closePressed;
    platform::mvc::ScopedConnection _sharePressed;
};

// Shows a reward line's picture and count.
class CollectionRewardMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);

protected:
    void completed() override;

private:
    std::shared_ptr<CollectionRewardView> _view;
    std::shared_ptr<ItemsController> _items;
};

}  // namespace game
