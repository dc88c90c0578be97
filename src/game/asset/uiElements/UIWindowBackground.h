#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/InterfaceElemsRefer.h"
#include "game/asset/xmlui/UIItemSprite.h"
#include "platform/display/Geometry.h"

namespace game {

class UIClip;

// The background of a window ("ui_type" "bg_window"): the bottom-most picture of the
// skin "bg_window", or of "bg_window_alpha" when the element has any "alpha" value at
// all ("false" too), sized to the placeholder's "bounds" rectangle and drawn over the
// placeholder's children. The reported size is always the rectangle's, also before the
// skin arrives.
class UIWindowBackground : public UIItemSprite, public InterfaceElemsRefer {
public:
    void inject(platform::mvc::Injector& in) override;
    // Fails without a "bounds" marker.
    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    // Takes the rectangle and sizes the picture to it when it is there.
    void setBounds(const platform::display::Rect& rectangle);
    const platform::display::Rect& bounds() const { return _bounds; }
    float width() override { return _bounds.width; }
    float height() override { return _bounds.height; }
    // The picture, none before the skin arrived.
    const std::shared_ptr<platform::display::DisplayObject>& background() const { return _background; }

    // Withdraws the pack request and takes the picture away, then destroys the control.
    void destroy() override;

protected:
    void skinArrived(UILibrary& library) override;
    std::string skinOwner() const override;

private:
    void sizeBackground();

    platform::display::Rect _bounds;
    std::shared_ptr<platform::display::DisplayObject> _background;
    std::shared_ptr<UIClip> _skin;
};

}  // namespace game
