#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/model/ScreenScale.h"
#include "game/model/windows/IWindow.h"
#include "game/utils/extensions/actor/IService.h"
#include "game/utils/immutable/Size.h"
#include "game/utils/trigger/Trigger.h"
#include "platform/mvc/Injector.h"

namespace game {

class NtfWindowAdded;
class NtfWindowRemoved;
class NtfApplicationScreenChanged;
class CurrentScreen;

// Every modal window goes through here. Open windows form a stack (the top one has the
// focus); windows that may not open yet wait in a queue and open one at a time when no
// window is open, over the locations each allows. The working trigger is on while a
// window is open or may open here, or while a location change runs.
// The list draws nothing: it announces windows with NtfWindowAdded and NtfWindowRemoved.
//
// A window that names its locations and is asked over one of them belongs to that screen:
// it never opens over another. When the screen is left, a window that names that screen
// only waits in the queue for its return; one that names others too (the enter window, of
// the map and the rooms) is dropped, open or still waiting, so that a request made on one
// screen neither outlives the player's leaving it nor shows over another.
class WindowsList : public IService {
public:
    using Window = std::shared_ptr<IWindow>;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    void addWindow(const Window& window);
    // None is the call made when a location has finished loading.
    void removeWindow(const Window& window);
    // Removes the windows open when the call begins, bottom first, without their way out.
    void closeAllWindows();
    // Keeps the screen size and interface scale and re-aligns every open window.
    void resize(const Size& size, const ScreenScale& uiScale);

    // The lowest open window of class W, or none.
    template <class W>
    std::shared_ptr<W> getWindowByClass() const {
        for (const Window& window : _stack)
            if (auto found = std::dynamic_pointer_cast<W>(window)) return found;
        return nullptr;
    }
    bool windowActive(const Window& window) const;
    Window topWindow() const { return _stack.empty() ? nullptr : _stack.back(); }
    const std::vector<Window>& windowQueue() const { return _queue; }
    const std::vector<Window>& windowsStack() const { return _stack; }
    const ITrigger& workingTrigger() const { return _working; }
    ITrigger& workingTrigger() { return _working; }
    // True forces the working trigger on; false recomputes it from the windows.
    void setworkingTrigger(bool value);

private:
    bool mayOpenHere(const Window& window) const;
    const LocationType& here() const;
    // The screen the window belongs to, or none.
    const LocationType* homeOf(const Window& window) const;
    // It belongs to another screen than the current one and names other places too.
    bool leftBehind(const Window& window) const;
    bool anyQueuedMayOpenHere() const;
    void align(const Window& window) const;
    void updateFocus();
    void onScreenChanged();
    // A request left behind goes: logged, its screen forgotten.
    void forget(const Window& window, const LocationType& home);

    std::shared_ptr<NtfWindowAdded> _ntfWindowAdded;
    std::shared_ptr<NtfWindowRemoved> _ntfWindowRemoved;
    std::shared_ptr<NtfApplicationScreenChanged> _ntfApplicationScreenChanged;
    platform::mvc::Injector* _inject = nullptr;
    std::optional<ScreenScale> _scale;
    std::optional<Size> _size;
    std::vector<Window> _stack;
    std::vector<Window> _queue;
    std::unordered_map<IWindow*, platform::mvc::ScopedConnection> _boundsConnections;
    // Each window's screen (none for a window of every location, or one asked elsewhere),
    // noted when first asked for and forgotten when it leaves the list.
    std::unordered_map<const IWindow*, const LocationType*> _homes;
    platform::mvc::ScopedConnection _screenChanged;
    Trigger _working;
};

}  // namespace game
