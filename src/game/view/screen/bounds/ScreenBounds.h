#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/model/ScreenScale.h"
#include "game/view/screen/bounds/Bounds.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/mvc/Signal.h"

namespace game {

class ScreenSidePanel;

// The docking layout of one screen. Every pass starts again from the whole screen and
// lets each panel, in the order they were added, take its strip by its rule; what no
// cutting rule took is the client rectangle. A pass runs on every change (a panel, the
// size, a panel's own change signal) and ends by sending the change signal.
class ScreenBounds {
public:
    using ChangeSignal = platform::mvc::Signal<ScreenBounds*>;
    using Handler = ChangeSignal::Listener;

    // Runs one pass, which has no panel to place.
    ScreenBounds(int screenWidth, int screenHeight,
                 const std::shared_ptr<platform::display::DisplayObjectContainer>& uiContainer);
    ~ScreenBounds();
    ScreenBounds(const ScreenBounds&) = delete;
    ScreenBounds& operator=(const ScreenBounds&) = delete;

    // Appends the panel, adds its display object on top of the UI container and lays out.
    void addBoundObject(const std::shared_ptr<ScreenSidePanel>& panel);
    // Sizes are kept as whole numbers.
    void resizeScreen(double width, double height, const ScreenScale& uiScale);

    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    void setScreenWidth(double value);
    void setScreenHeight(double value);
    // Multiplies the client values; setting it sends the change signal without a pass.
    double clientScale() const { return _clientScale; }
    void setClientScale(double value);

    double clientX() const { return _layout.clientX() * _clientScale; }
    double clientY() const { return _layout.clientY() * _clientScale; }
    double clientWidth() const { return _layout.clientWidth() * _clientScale; }
    double clientHeight() const { return _layout.clientHeight() * _clientScale; }
    float topGap() const { return _layout.topGap(); }
    float bottomGap() const { return _layout.bottomGap(); }
    float leftGap() const { return _layout.leftGap(); }
    float rightGap() const { return _layout.rightGap(); }
    const std::optional<ScreenScale>& uiScale() const { return _uiScale; }

    platform::mvc::Connection addChangeHadler(Handler handler) { return _changed.add(std::move(handler)); }
    void removeChangeHander(platform::mvc::Connection& handler) { _changed.remove(handler); }

    // Drops the change signal's listeners, then lets go of the panels, last first, each
    // display object leaving the UI container if it is still there. The panels live on.
    void dispose();

private:
    struct Docked {
        std::shared_ptr<ScreenSidePanel> panel;
        platform::mvc::ScopedConnection changed;
    };

    void layout();

    int _screenWidth;
    int _screenHeight;
    std::optional<ScreenScale> _uiScale;
    Bounds _layout;
    std::weak_ptr<platform::display::DisplayObjectContainer> _uiContainer;
    double _clientScale = 1;
    std::vector<Docked> _panels;
    ChangeSignal _changed;
};

}  // namespace game
