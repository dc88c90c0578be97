#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class LockedHogWindowView;
class RoomPreviewView;
class UIButton;

// Fills the locked-room window (the room's name, its preview, the locked words) and
// closes it from its button.
class LockedHogWindowMediator : public BaseWindowMediator {
public:
    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

protected:
    void completed() override;

private:
    void btn_close_onClick(UIButton*);

    std::shared_ptr<LockedHogWindowView> _view;
    std::shared_ptr<RoomPreviewView> _preview;
};

}  // namespace game
