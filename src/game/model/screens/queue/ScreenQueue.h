#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/model/screens/queue/ScreenQueueItemImpl.h"
#include "game/model/screens/queue/inter/IIntermediateScreenParam.h"
#include "game/model/screens/queue/inter/IntermediateScreenItem.h"
#include "game/utils/trigger/Trigger.h"
#include "platform/mvc/Signal.h"

namespace game {

// Decides which location screen is active. Every change becomes an item that is
// announced at once, so that its view can build itself, and that becomes active once its
// view is ready and it stands first in the queue. Screens left for a location with the
// back-stack flag wait on the back stack; pending intermediate screens (interviews) show
// ahead of the next request for a location they name.
class ScreenQueue {
public:
    using Item = std::shared_ptr<ScreenQueueItem>;
    using Callback = std::function<void()>;
    using IntermediateScreens = std::vector<std::shared_ptr<IntermediateScreenItem>>;

    ScreenQueue();
    ScreenQueue(const ScreenQueue&) = delete;
    ScreenQueue& operator=(const ScreenQueue&) = delete;

    // Requests a screen; answers the item that is announced (an interview's item when one
    // is pending for this location). `showMeClip` and `callBack` only ride along to the
    // announcement.
    Item push(const LocationType& type, const ScreenData& data = {}, const ScreenData& showMeClip = {},
              const Callback& callBack = {});
    void pushIntermediate(std::shared_ptr<const IIntermediateScreenParam> param);
    // Leaves the active screen and requests the first waiting screen afresh; a caller
    // error (MessageError) when nothing waits.
    Item next();
    // Leaves the active screen and requests the top of the back stack afresh; a caller
    // error when the back stack is empty.
    Item back();

    const LocationType& nextScreenType() const;
    bool canNext() const { return !_queue.empty(); }
    bool canBack() const { return !_backStack.empty(); }

    const Item& active() const { return _active; }
    const Item& lastActive() const { return _lastActive; }
    const IntermediateScreens& intermediateScreens() const { return _intermediate; }
    // While it is on, a push announces its item but leaves the active screen active.
    const std::shared_ptr<Trigger>& backgroundWorks() const { return _backgroundWorks; }

    // (item, the friend map's data or the map's placement clip, callBack)
    platform::mvc::Signal<Item, ScreenData, Callback>& addScreen() { return _addScreen; }
    platform::mvc::Signal<Item>& showScreen() { return _showScreen; }
    platform::mvc::Signal<Item>& removeScreen() { return _removeScreen; }
    platform::mvc::Signal<Item>& destroyScreen() { return _destroyScreen; }

    // None when no item is active; else "<active> << <stacked>,<stacked>...".
    std::optional<std::string> toString() const;

private:
    Item makeItem(const LocationType& type, const ScreenData& data);
    std::shared_ptr<ScreenQueueItemImpl> findStacked(const LocationType& type, const ScreenData& data) const;
    void watch(const Item& item);
    void unwatch(const Item& item);
    void retire(bool keepOnBackStack);
    void destroy(const Item& item);
    void destroyAbove(size_t index);
    void advance();
    void activate(const Item& item);
    Item requestAgain(const Item& item);

    Item _active;
    Item _lastActive;
    std::vector<Item> _queue;
    std::vector<Item> _backStack;  // the most recent last
    IntermediateScreens _intermediate;
    std::shared_ptr<Trigger> _backgroundWorks = std::make_shared<Trigger>();
    platform::mvc::ScopedConnection _backgroundConnection;
    std::unordered_map<ScreenQueueItem*, platform::mvc::ScopedConnection> _watched;
    platform::mvc::Signal<Item, ScreenData, Callback> _addScreen;
    platform::mvc::Signal<Item> _showScreen;
    platform::mvc::Signal<Item> _removeScreen;
    platform::mvc::Signal<Item> _destroyScreen;
};

}  // namespace game
