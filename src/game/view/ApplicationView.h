#pragma once

#include <functional>
#include <map>
#include <memory>

#include "game/model/screens/ScreenClasses.h"
#include "game/model/screens/queue/ScreenQueueItem.h"
#include "game/view/screen/IApplicationScreen.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Signal.h"

namespace game {

class BaseScreen;
class ScreenData;
class ScreenSize;

// The root of the game's drawing. Its first child, the screen layer, holds the screen of
// the current location: the screen queue has a screen built (hidden) when it announces
// an item, and shown when it makes the item active. Layers above it (the windows) are
// added by its mediator.
class ApplicationView : public platform::display::Sprite, public ScreenClasses {
public:
    using Item = std::shared_ptr<ScreenQueueItem>;
    using Callback = std::function<void()>;

    ApplicationView();

    // Builds the item's screen (or takes the one built for it already), takes the shown
    // screen off the screen layer and adds the new one there, hidden. A location without
    // a screen class is an error.
    void addScreen(const Item& item, const ScreenData& data, const Callback& callBack);
    // Disposes the active screen and shows the item's, laid out for the screen size.
    void showScreen(const Item& item);
    // The item stops being active: its screen leaves the screen layer. It is disposed
    // when the next screen shows or when the item is destroyed.
    void removeScreen(const Item& item);
    // The item is dropped: its screen, shown or never shown, leaves the screen layer, is
    // disposed and let go. Nothing for an item without a screen.
    void destroyScreen(const Item& item);
    // Lays the active screen out again for the screen size.
    void resize();

    // None before the first screen shows.
    const std::shared_ptr<IApplicationScreen>& activeScreen() const { return _activeScreen; }
    platform::display::Sprite& activeScreenRoot() { return *_activeScreenRoot; }
    platform::mvc::Signal<std::shared_ptr<IApplicationScreen>>& screenChangedSignal() {
        return _screenChanged;
    }
    void setScreenSize(std::shared_ptr<ScreenSize> screenSize) { _screenSize = std::move(screenSize); }
    // Whether this build has a screen for the location.
    bool hasScreen(const LocationType& type) const override { return _screenClassesMap.count(&type) != 0; }

private:
    using ScreenClass = std::function<std::shared_ptr<BaseScreen>(const Item&)>;

    std::shared_ptr<IApplicationScreen> screenFor(const Item& item);
    void layOut(IApplicationScreen& screen);

    std::map<const LocationType*, ScreenClass> _screenClassesMap;
    std::map<Item, std::shared_ptr<IApplicationScreen>> _screens;
    std::shared_ptr<platform::display::Sprite> _activeScreenRoot;
    std::shared_ptr<IApplicationScreen> _activeScreen;
    Item _activeItem;
    std::shared_ptr<ScreenSize> _screenSize;
    platform::mvc::Signal<std::shared_ptr<IApplicationScreen>> _screenChanged;
};

}  // namespace game
