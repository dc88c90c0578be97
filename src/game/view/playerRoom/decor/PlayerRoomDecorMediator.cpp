/*
 * Places the pieces and the coffee table and counts down until the room is ready. initialize sets
 * the count first and then builds a placement for each active piece that has a panel; each ready
 * notification or missing panel takes one off, and at zero the view's completion runs. destroy
 * cuts the ready subscription before it removes the placements, so their removal cannot reach the
 * count.
 */
#include "game/view/playerRoom/decor/PlayerRoomDecorMediator.h"

#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/notify/NtfDecorSkinReady.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/playerRoom/CoffeeView.h"
#include "game/view/playerRoom/decor/DecorPlacement.h"
#include "game/view/playerRoom/decor/PlayerRoomDecorView.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

namespace pd = platform::display;

PlayerRoomDecorMediator::PlayerRoomDecorMediator() = default;
PlayerRoomDecorMediator::~PlayerRoomDecorMediator() = default;

void PlayerRoomDecorMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _decor, _actors, _currentScreen, _ntfSkinReady, _injector);
}

void PlayerRoomDecorMediator::initialize() {
    _decor->clearIndicator();
    // Subscribed before any placement is registered, because a piece with nothing to show reports
    // during its registration.
    _skinReady = _ntfSkinReady->add(_life.guard([this] { onSkinReady(); }));
    const auto active = _decor->activeDecors();
    const auto& panel = _view->decorPanel();
    // Every report counts from here on, the coffee table's included.
    _waiting = static_cast<int>(active.size()) + 1;
    // With three active pieces the count starts at 4: even if all three report inside this loop, 1
    // is left for the coffee table.
    for (const auto& decor : active) {
        const std::string name = decor->asset()->id().value_or("");
        auto* child =
            panel ? dynamic_cast<pd::DisplayObjectContainer*>(panel->getChildByName(name)) : nullptr;
        if (!child) {
            platform::core::Log::warning("decor: the room has no placement for \"" + name + "\"");
            // A piece without a panel will never report, so it is counted off here; otherwise the
            // count would stay above zero and the screen would wait for good.
            onSkinReady();
            continue;
        }
        const auto placement = std::make_shared<DecorPlacement>(
            decor, std::static_pointer_cast<pd::DisplayObjectContainer>(child->sharedSelf()));
        _placements.push_back(placement);
        _actors->registerActor(placement);
    }
    _coffee = std::make_shared<CoffeeView>();
    if (auto* coffee = panel ? dynamic_cast<pd::DisplayObjectContainer*>(
                                   panel->getChildByName(PlayerRoomDecorView::COFFEE_PLACEMENT))
                             : nullptr) {
        coffee->addChild(_coffee);
    } else {
        platform::core::Log::warning("decor: the room has no coffee table placement");
        onSkinReady();
    }
    _currentScreen->registerOnLoadCallback(_life.guard([this] { tryTutorial(); }));
}

// With 2 waiting, the first report leaves 1 and returns, the second reaches 0 and completes. The
// flag is set before the view is told, so a report raised from inside the screen's callback
// changes nothing.
void PlayerRoomDecorMediator::onSkinReady() {
    if (_completed || _waiting <= 0) return;
    if (--_waiting > 0) return;
    _completed = true;
    _view->complete();
}

// The controller is looked up only when it is mapped, so the room also works without tutorials. A
// tutorial at another step than the first is left alone.
void PlayerRoomDecorMediator::tryTutorial() {
    if (!_injector->hasMapping<TutorialController>()) return;
    const auto tutorial = _injector->getInstance<TutorialController>()->getTutor(TUTOR);
    if (tutorial && tutorial->steps() == TUTOR_FIRST_STEP) tutorial->manualRunStep();
}

void PlayerRoomDecorMediator::destroy() {
    _life.renew();
    _skinReady.reset();
    for (const auto& placement : _placements) placement->remove();
    _placements.clear();
    if (_coffee) {
        _coffee->removeFromParent();
        _coffee->dispose();
        _coffee.reset();
    }
}

}  // namespace game
