#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/InterfaceElemsRefer.h"
#include "game/asset/uiElements/UIBaseButton.h"
#include "platform/display/EventDispatcher.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class UIClip;

// A button of a window pack whose state clips come from the shared skin pack. Until the
// pack arrives the button shows only its placeholder's children; then the skin item's
// "_out", "_over", "_down" (and whatever else the kind registers) become its states and
// touches start to count: a hover shows "over", a touch beginning on it "down", its end
// "out" and then the click (never while disabled), a touch that left it "out". The
// button then takes its touches as one target.
class UISkinnedButton : public UIBaseButton, public InterfaceElemsRefer {
public:
    void inject(platform::mvc::Injector& in) override;
    // Binds the element and asks for the skin pack.
    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    // The skin clip, none before the pack arrived.
    const std::shared_ptr<UIClip>& skin() const { return _skin; }

    // Withdraws the pack request, stops the touches and takes the skin away (its textures
    // are the pack's), then destroys the button.
    void destroy() override;

protected:
    // The skin item of the pack for this button.
    virtual std::string skinName() const = 0;
    // Maps the states onto the clips of the skin, now the state-clip container.
    virtual void registerSkinStates() = 0;
    // Shows the first state and puts the skin among the children.
    virtual void placeSkin(const std::shared_ptr<UIClip>& skin) = 0;

    void skinArrived(UILibrary& library) override;
    std::string skinOwner() const override;

private:
    std::shared_ptr<IResourceRefer> asRefer();
    void onTouch(platform::display::TouchEvent& event);

    std::shared_ptr<UIClip> _skin;
    platform::display::EventDispatcher::ListenerId _touchListener = 0;
};

}  // namespace game
