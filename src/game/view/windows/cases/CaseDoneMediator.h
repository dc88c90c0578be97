#pragma once

#include <functional>
#include <memory>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"

namespace platform::display {
class Tween;
}

namespace game {

class ActorInjector;
class CaseDoneView;
class CaseProfile;
class CasesList;
class CurrentScreen;
class Interview;
class NtfInterviewEnd;
class NtfReadyChangeCase;
class UIBtnTrap;

// Fills the case-done page and turns it in: from a tenth of its size at the centre of the
// design it grows to its full size (0.8 on a wide screen) in 1.5 s while it makes three
// half-second turns; its one button shows once the page has settled. The button closes
// the page and plays the case's closing video, after which the cases list may change to
// the next case. When the case has a closing interview (its dialog record named like the
// case) that the player has not been through, it comes first: it is queued before the
// map, the game goes to the map, and the video plays as the map shows. The sequence
// after the press outlives the window.
class CaseDoneMediator : public BaseWindowMediator {
public:
    static constexpr float CENTRE_X = 667;
    static constexpr float CENTRE_Y = 375;
    static constexpr float START_SCALE = 0.1f;
    static constexpr float WIDE_SCALE = 0.8f;
    static constexpr double GROW_SECONDS = 1.5;
    static constexpr double TURN_SECONDS = 0.5;
    static constexpr int TURNS = 3;

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

protected:
    void completed() override;

private:
    void entrance();
    void entranceEnded();
    bool wideScreen() const;
    std::shared_ptr<Interview> closingInterview() const;
    std::function<void()> closingVideo() const;
    void btn_share_onClick(UIBtnTrap*);

    std::shared_ptr<CaseDoneView> _view;
    std::shared_ptr<ActorInjector> _actorInjector;
    std::shared_ptr<NtfReadyChangeCase> _ntfReadyChangeCase;
    std::shared_ptr<NtfInterviewEnd> _ntfInterviewEnd;
    std::shared_ptr<CurrentScreen> _currentScreen;
    // Not every context has them.
    std::shared_ptr<CaseProfile> _case;
    std::shared_ptr<CasesList> _casesList;
    std::shared_ptr<platform::display::Tween> _grow;
    std::shared_ptr<platform::display::Tween> _turn;
    bool _pressed = false;
    platform::core::Liveness _life;
};

}  // namespace game
