#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"

namespace platform::display {
class Tween;
}

namespace game {

class UITextField;

// The laboratory's video panel ("ad_panel", a clip of its own): the offer's line in
// "text" and the video icon "ad_icon", whose halo "loop" pulses while the panel shows.
// `currentLab` names the open laboratory. A finished touch on the icon calls the
// handler the mediator sets.
class CraftAdView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_craft.zip";
    static constexpr const char* ITEM = "ad_panel";
    static constexpr double LOOP_SECONDS = 0.8;

    explicit CraftAdView(std::string currentLab);
    ~CraftAdView() override;

    void setControlClip(std::shared_ptr<UIClip> clip) override;
    void dispose() override;

    const std::string& currentLab() const { return _currentLab; }
    const platform::display::Rect& bounds() const { return _bounds; }
    UITextField* text() const { return _text; }
    platform::display::DisplayObject* adIcon() const { return _adIcon; }
    void setOnIconTouched(std::function<void()> handler) { _onIconTouched = std::move(handler); }
    // Shows or hides the panel; the halo pulses only while it shows.
    void setShown(bool shown);

private:
    std::string _currentLab;
    platform::display::Rect _bounds;
    UITextField* _text = nullptr;
    platform::display::DisplayObject* _adIcon = nullptr;
    platform::display::DisplayObject* _loop = nullptr;
    std::shared_ptr<platform::display::Tween> _loopTween;
    platform::display::ScopedEventListener _iconTouch;
    std::function<void()> _onIconTouched;
};

}  // namespace game
