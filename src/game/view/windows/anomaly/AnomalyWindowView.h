#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"
#include "platform/mvc/Signal.h"

namespace game {

class AnomalyAsset;
class PlayRoomProfile;
class UIButton;
class UIImage;
class UITextField;

// The window that summons an anomaly of the player's choice into a room that has none, or
// exiles the one a room has. It shows one of three panels, named by its action: "select"
// (the anomalies, one slot each), "summon" (the chosen anomaly and the item it costs) and
// "exile" (the room's anomaly and the item that drives it away). A pop-up, over any
// location, so that it opens at once over the enter window.
class AnomalyWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_anomaly.zip";
    static constexpr const char* SELECT = "select";
    static constexpr const char* SUMMON = "summon";
    static constexpr const char* EXILE = "exile";
    // The select panel's slot holders are "anomaly_1" to "anomaly_5".
    static constexpr int SLOTS = 5;

    using PropertyChangeSignal = platform::mvc::Signal<std::string>;

    AnomalyWindowView(std::string action, std::shared_ptr<PlayRoomProfile> roomProfile);

    const std::string& action() const { return _action; }
    void setAction(std::string action) { _action = std::move(action); }
    const std::shared_ptr<PlayRoomProfile>& roomProfile() const { return _roomProfile; }
    const std::shared_ptr<AnomalyAsset>& selectedAnomaly() const { return _selectedAnomaly; }
    void setSelectedAnomaly(std::shared_ptr<AnomalyAsset> anomaly) { _selectedAnomaly = std::move(anomaly); }
    // Dispatching an action switches the window to its panel.
    PropertyChangeSignal& propertyChange() { return _propertyChange; }

    // "select", "summon" or "exile".
    platform::display::DisplayObjectContainer* panel(const std::string& name) const;
    UITextField* selectTitle() const;
    // "anomaly_1" to "anomaly_5" of the select panel.
    platform::display::DisplayObjectContainer* slotHolder(int index) const;

    // The parts of the summon and the exile panel, by the panel's name.
    UIButton* button(const std::string& panelName, const std::string& name) const;
    // "yes" or "no" of the panel's "check".
    platform::display::DisplayObject* check(const std::string& panelName, const std::string& name) const;
    UIImage* itemImage(const std::string& panelName) const;
    // "summon_txt" or "exile_txt".
    UITextField* itemText(const std::string& panelName) const;
    UIImage* anomalyImage(const std::string& panelName) const;

private:
    template <class T>
    T* part(const std::string& panelName, const std::string& name) const;

    std::string _action;
    std::shared_ptr<PlayRoomProfile> _roomProfile;
    std::shared_ptr<AnomalyAsset> _selectedAnomaly;
    PropertyChangeSignal _propertyChange;
};

}  // namespace game
