#pragma once

#include <memory>
#include <typeinfo>

#include "game/model/ScreenScale.h"
#include "game/model/screens/LocationType.h"

namespace platform::display {
class DisplayObject;
}

namespace game {

class ScreenSidePanel;

// What the application view asks of every location screen.
class IApplicationScreen {
public:
    virtual ~IApplicationScreen() = default;

    // The base class of the screen.
    virtual const std::type_info& baseScreenClass() const = 0;
    // The display object that goes into the application view's screen layer.
    virtual platform::display::DisplayObject& screenViewRoot() = 0;
    // Lays the screen out for a size and interface scale.
    virtual void resizeScreen(int width, int height, const ScreenScale& uiScale) = 0;
    // Whether the screen is dimmed while windows are open.
    virtual bool acceptBluring() const = 0;
    // Docks a HUD panel to the screen's sides.
    virtual void addControlMenu(const std::shared_ptr<ScreenSidePanel>& panel) = 0;
    virtual const LocationType& locationType() const = 0;
    // Frees the screen; it is not shown again.
    virtual void disposeScreen() = 0;
    // The size last given to resizeScreen (0 before).
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
};

}  // namespace game
