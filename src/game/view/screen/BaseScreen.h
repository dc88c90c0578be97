#pragma once

#include <memory>
#include <optional>

#include "game/model/screens/queue/ScreenQueueItem.h"
#include "game/view/screen/IApplicationScreen.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Signal.h"

namespace game {

class ScreenBounds;
class UILayerView;

// The base of every location screen, built with the screen queue item it shows. From
// bottom to top it holds the content root (the location's content), the overlay (kept
// at the UI scale by its mediator) and the UI root, a layout group with an anchor
// layout that takes the HUD panels; the panels dock to the screen's sides through the
// screen bounds, and the content root follows the client rectangle they leave. The
// screen's mediator reports it built with dispathScreenReady, which lets the queue make
// the item active.
class BaseScreen : public platform::display::Sprite, public IApplicationScreen {
public:
    // The screen bounds cover the application's view port.
    explicit BaseScreen(std::shared_ptr<ScreenQueueItem> item);
    ~BaseScreen() override;

    // Releases the item's suspension once the screen is on the stage: at once when it is
    // there already, else when it gets there.
    void dispathScreenReady();

    // Keeps the size and scale and lays the screen out.
    void resizeScreen(int width, int height, const ScreenScale& uiScale) final;
    // Hands the panel to the screen bounds, which add it to the UI root and dock it.
    void addControlMenu(const std::shared_ptr<ScreenSidePanel>& panel) override;
    // Adds the object to the content root (at the bottom or on top), listens for its
    // change events and lays the screen out. On each change the object takes the client
    // rectangle's size.
    void addContent(const std::shared_ptr<platform::display::DisplayObject>& object, bool onBottom = false);
    // Adds the object to the UI root, under the docked panels.
    void addUI(const std::shared_ptr<platform::display::DisplayObject>& object);

    const std::type_info& baseScreenClass() const override { return typeid(BaseScreen); }
    platform::display::DisplayObject& screenViewRoot() override { return *this; }
    bool acceptBluring() const override { return true; }
    const LocationType& locationType() const override { return _item->type(); }
    // Disposes the screen bounds (the panels leave the UI root), then the content root
    // with all its content, and the screen.
    void disposeScreen() override;
    int screenWidth() const override { return _width; }
    int screenHeight() const override { return _height; }

    const std::shared_ptr<ScreenQueueItem>& item() const { return _item; }
    platform::display::Sprite& content() { return *_content; }
    UILayerView& contentOverlayClip() { return *_contentOverlayClip; }
    platform::controls::LayoutGroup& uiRoot() { return *_uiRoot; }
    ScreenBounds& screenBounds() { return *_screenBounds; }

protected:
    // None before the first resizeScreen.
    const std::optional<ScreenScale>& uiScale() const { return _uiScale; }
    // Lays the screen out for the size and scale last given.
    void layout();

private:
    void onContentChange(platform::display::DisplayObject& sender);

    std::shared_ptr<ScreenQueueItem> _item;
    std::shared_ptr<platform::display::Sprite> _content;
    std::shared_ptr<UILayerView> _contentOverlayClip;
    std::shared_ptr<platform::controls::LayoutGroup> _uiRoot;
    std::unique_ptr<ScreenBounds> _screenBounds;
    platform::mvc::ScopedConnection _boundsChanged;
    int _width = 0;
    int _height = 0;
    std::optional<ScreenScale> _uiScale;
    platform::core::Liveness _life;
};

}  // namespace game
