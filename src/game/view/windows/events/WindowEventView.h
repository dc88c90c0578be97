#pragma once

#include <memory>
#include <string>

#include "game/model/events/GameEventWindowFactory.h"
#include "game/view/windows/BaseWindowView.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class GameEvent;

// One game event in two tabs: the info tab (title, description, the host's portrait) and
// the progress tab (score bar, the two reward items, the event's items to buy, the time
// left and, after the end, the button that takes the reward).
class WindowEventView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_event.zip";
    static constexpr const char* TAB_INFO = "tab_info";
    static constexpr const char* TAB_PROGRESS = "tab_progress";

    explicit WindowEventView(std::shared_ptr<GameEvent> event, std::string tab = TAB_PROGRESS);

    const std::shared_ptr<GameEvent>& event() const { return _event; }
    const std::string& tab() const { return _tab; }
    void setTab(std::string tab) { _tab = std::move(tab); }

    // The tab containers, and an element inside one of them, as T.
    platform::display::DisplayObjectContainer* tabInfo() const;
    platform::display::DisplayObjectContainer* tabProgress() const;
    template <class T>
    T* part(const std::string& name) const {
        return clipChild<T>(name);
    }
    template <class T>
    T* inInfo(const std::string& name) const {
        return dynamic_cast<T*>(childOf(tabInfo(), name));
    }
    template <class T>
    T* inProgress(const std::string& name) const {
        return dynamic_cast<T*>(childOf(tabProgress(), name));
    }

    void dispose() override;

private:
    static platform::display::DisplayObject* childOf(
        const platform::display::DisplayObjectContainer* container, const std::string& name);

    std::shared_ptr<GameEvent> _event;
    std::string _tab;
};

// The event window for the model's events; it holds nothing.
class WindowEventViews : public GameEventWindowFactory {
public:
    std::shared_ptr<IWindow> createEventWindow(const std::shared_ptr<GameEvent>& event,
                                               const std::string& tab) const override;
};

}  // namespace game
