#pragma once

#include <memory>
#include <optional>

#include "game/model/screens/queue/ScreenQueueItem.h"
#include "game/view/screen/IApplicationScreen.h"
#include "platform/display/Sprite.h"

namespace game {

// The base of every location screen: a container built with the screen queue item it
// shows. The screen's mediator reports it built with dispathScreenReady, which lets the
// queue make the item active.
class BaseScreen : public platform::display::Sprite, public IApplicationScreen {
public:
    explicit BaseScreen(std::shared_ptr<ScreenQueueItem> item);

    // Releases the item's suspension once the screen is on the stage: at once when it is
    // there already, else when it gets there.
    void dispathScreenReady();

    void resizeScreen(int width, int height, const ScreenScale& uiScale) final;
    platform::display::DisplayObject& screenViewRoot() override { return *this; }
    bool acceptBluring() const override { return true; }
    const LocationType& locationType() const override { return _item->type(); }
    void disposeScreen() override;
    int screenWidth() const override { return _width; }
    int screenHeight() const override { return _height; }

    const std::shared_ptr<ScreenQueueItem>& item() const { return _item; }

protected:
    // None before the first resizeScreen.
    const std::optional<ScreenScale>& uiScale() const { return _uiScale; }
    // Lays the content out for the size and scale last given; the base has none.
    virtual void layout() {}

private:
    std::shared_ptr<ScreenQueueItem> _item;
    int _width = 0;
    int _height = 0;
    std::optional<ScreenScale> _uiScale;
};

}  // namespace game
