#pragma once

#include <memory>
#include <string>

#include "game/view/playerRoom/windows/TutorStepWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"

namespace game {

class DecorController;
class PlayerRoomInfoView;
class UIButton;

// Fills the comfort window once its pack is in: the title of its form, that form's panel,
// the apartment's picture and the stars of the comfort read now; both buttons close it.
// When it has slid in at the apartment tutorial's comfort step it marks the control the
// tutorial asks for and closes at the next tap.
class PlayerRoomInfoMediator : public TutorStepWindowMediator {
public:
    static constexpr int TUTOR_STEP = 11;

    PlayerRoomInfoMediator();
    ~PlayerRoomInfoMediator() override;

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

protected:
    void completed() override;

private:
    void fill();
    void btn_ok_onClick(UIButton*);
    void btn_close_onClick(UIButton*);

    std::shared_ptr<PlayerRoomInfoView> _view;
    std::shared_ptr<DecorController> _decor;
    platform::mvc::ScopedConnection _ready;
    platform::core::Liveness _life;
};

}  // namespace game
