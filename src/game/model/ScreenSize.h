#pragma once

#include <memory>
#include <optional>

#include "game/model/ScreenScale.h"
#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/utils/extensions/actor/IService.h"
#include "game/utils/immutable/Size.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Injector.h"

namespace platform::display {
class DisplayList;
class NativeStage;
}  // namespace platform::display

namespace game {

class NtfScreenResized;

// The current screen size against the design size the layouts are drawn for, and the
// interface scale between them. Follows the stage's resizes: announces the new size as
// properties, then dispatches NtfScreenResized with itself. It never resizes the stage.
// It also switches the native stage to full screen and back, and announces the property
// "fullscreenMode" whenever the native stage reports a switch.
class ScreenSize : public IService,
                   public INotifyPropertyChanged,
                   public std::enable_shared_from_this<ScreenSize> {
public:
    static constexpr int BASE_SCREEN_WIDTH = 1334;
    static constexpr int BASE_SCREEN_HEIGHT = 750;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    int baseScreenWidth() const { return BASE_SCREEN_WIDTH; }
    int baseScreenHeight() const { return BASE_SCREEN_HEIGHT; }
    int currentScreenWidth() const { return _width; }
    int currentScreenHeight() const { return _height; }
    Size currentScreenSize() const { return Size(_width, _height); }
    // None before register().
    const std::optional<ScreenScale>& uiScale() const { return _uiScale; }
    int uiWidth() const { return _width; }
    int uiHeight() const { return _height; }
    Size uiSize() const { return Size(_width, _height); }

    // Whether the native stage shows full screen (never without one).
    bool fullscreenMode() const;
    // True puts the native stage into full screen, false back.
    void setFullscreenMode(bool value);

    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

    // The stage's new size.
    void resize(int width, int height);

private:
    std::shared_ptr<NtfScreenResized> _ntfScreenResized;
    std::shared_ptr<platform::display::DisplayList> _displayList;
    int _width = 0;
    int _height = 0;
    std::optional<ScreenScale> _uiScale;
    platform::display::EventDispatcher::ListenerId _resizeListener = 0;
    std::shared_ptr<platform::display::NativeStage> _nativeStage;
    platform::display::ScopedEventListener _fullScreenListener;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
