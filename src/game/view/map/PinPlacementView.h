#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"
#include "game/model/tutorials/ITutorable.h"

namespace game {

class GameLocation;

// A location's pin on the city map: the item "control_location_pin" of the pins' pack,
// loaded in the foreground, a clip of its own. It stands for its location, stands on the
// location's place marker of the town drawing, and is the map's tutorial target for the
// location (its target id is its name, the location's).
class PinPlacementView : public UIControlView, public ITutorable {
public:
    static constexpr const char* SOURCE = "app:/common/x1/loca_pins.zip";
    static constexpr const char* LIBRARY_ITEM = "control_location_pin";
    static constexpr const char* BG_SIMPLE = "bg_simple";
    static constexpr const char* BG_LAB = "bg_lab";
    static constexpr const char* BG_ANOMALY = "bg_anomaly";
    static constexpr const char* BG_SIDE = "bg_side";
    static constexpr const char* BG_MINIGAME = "bg_minigame";

    // A pin without a location (none yet) shows nothing until it is given one.
    explicit PinPlacementView(std::shared_ptr<GameLocation> location);
    // A pin standing on `placeClip`, whatever marker the location held before.
    PinPlacementView(std::shared_ptr<GameLocation> location,
                     std::shared_ptr<platform::display::DisplayObject> placeClip);

    const std::shared_ptr<GameLocation>& location() const { return _location; }
    void setLocation(std::shared_ptr<GameLocation> location) { _location = std::move(location); }
    // The location's marker in the town drawing, as it was when the pin was made.
    const std::shared_ptr<platform::display::DisplayObject>& placeClip() const { return _placeClip; }

    std::string tutorTargetId() const override { return name(); }
    bool activeTarget() const override { return _activeTarget; }
    void setActiveTarget(bool value) { _activeTarget = value; }
    // The window name, "#" and the location's name.
    std::string tutorId() const { return windowName() + "#" + name(); }

    // The clip's parts; none before the clip comes.
    platform::display::DisplayObjectContainer* bg() const;
    platform::display::DisplayObject* background(const std::string& name) const;
    platform::display::DisplayObjectContainer* imgLoc() const;
    platform::display::DisplayObjectContainer* imgMode() const;
    platform::display::DisplayObject* imgQuest() const;
    platform::display::DisplayObjectContainer* animationLayer() const;

    // Lets go of the location and the marker, then disposes the pin.
    void dispose() override;

private:
    platform::display::DisplayObject* part(const std::string& name) const;

    std::shared_ptr<GameLocation> _location;
    std::shared_ptr<platform::display::DisplayObject> _placeClip;
    bool _activeTarget = false;
};

}  // namespace game
