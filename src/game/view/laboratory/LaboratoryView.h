#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"
#include "platform/mvc/Signal.h"

namespace game {

class GameLocation;

// The laboratory's backdrop: the clip "screen" of the laboratory's pack, whose panel
// "back_panel" receives the room picture of the location. `ready` fires once the picture
// is in place.
class LaboratoryView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_craft.zip";
    static constexpr const char* ITEM = "screen";
    static constexpr const char* BACK_PANEL = "back_panel";
    using ReadySignal = platform::mvc::Signal<>;

    explicit LaboratoryView(std::shared_ptr<GameLocation> location);
    ~LaboratoryView() override;

    const std::shared_ptr<GameLocation>& location() const { return _location; }
    // The location's name: it chooses the laboratory's sound.
    const std::string& laboratoryType() const { return _laboratoryType; }
    // The layout clip once built.
    const std::shared_ptr<UIClip>& controlClip() const { return rootClip(); }
    // Puts the room picture into "back_panel", sized to it; none leaves the panel empty.
    void setBack(const std::shared_ptr<platform::display::DisplayObject>& back);
    const std::shared_ptr<platform::display::DisplayObject>& back() const { return _back; }
    ReadySignal& ready() { return _ready; }

    void dispose() override;

private:
    std::shared_ptr<GameLocation> _location;
    std::string _laboratoryType;
    std::shared_ptr<platform::display::DisplayObject> _back;
    ReadySignal _ready;
};

}  // namespace game
