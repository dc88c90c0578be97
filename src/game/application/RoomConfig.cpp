/*
 * Fills the injector, the command map and the mediator map with what playing a room needs.
 * configure does the wiring in one pass, and the four static register methods each load one table
 * of the shared RoomModeFactories: controllers, view ports, list renderers and filters. The tables
 * hold functions, not finished objects, so a controller or view is built when its function is
 * called. A new play mode may therefore need entries in several tables, and a new view with a
 * mediator needs its pair in configure as well.
 */
#include "game/application/RoomConfig.h"

#include <algorithm>

#include "game/command/room/AnimatePowerUpSlotOverTime.h"
#include "game/command/room/ApplyMissClickTimeEffect.h"
#include "game/command/room/CloseRoom.h"
#include "game/command/room/GameModeCheck.h"
#include "game/command/room/OpenRoom.h"
#include "game/command/room/ResetCombo.h"
#include "game/command/room/RoomComplete.h"
#include "game/command/room/StartOpenRoom.h"
#include "game/command/room/StartRoomTutor.h"
#include "game/command/room/SuspendRoom.h"
#include "game/model/minigame/DefaultMinigameController.h"
#include "game/model/powerUPs/RoomTimeWarningLevel.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/roomMode/OneItemModeRoomController.h"
#include "game/model/room/roomMode/PairRoomController.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "game/model/room/roomMode/RoomModeFilter.h"
#include "game/model/room/roomMode/StackMode.h"
#include "game/model/room/roomMode/TimeModeRoomController.h"
#include "game/model/room/roomMode/TwisterRoomController.h"
#include "game/model/room/roomMode/ViewPortRoomMode.h"
#include "game/view/minigames/MinigameScreenMediator.h"
#include "game/view/minigames/MinigameScreenView.h"
#include "game/view/minigames/hexagon/MinigameHexMediator.h"
#include "game/view/minigames/hexagon/MinigameHexView.h"
#include "game/view/minigames/hexagon/MinigameHexagonMediator.h"
#include "game/view/minigames/hexagon/MinigameHexagonView.h"
#include "game/view/minigames/pair/MinigamePairItemMediator.h"
#include "game/view/minigames/pair/MinigamePairItemView.h"
#include "game/view/minigames/pair/MinigamePairMediator.h"
#include "game/view/minigames/pair/MinigamePairView.h"
#include "game/view/powerup/laser/IsRemovedByLaser.h"
#include "game/view/powerup/laser/LaserMarkerLayer.h"
#include "game/view/powerup/laser/LaserPowerUPMediator.h"
#include "game/view/powerup/laser/LaserPowerUPView.h"
#include "game/view/powerup/laser/RemoveByClickMediator.h"
#include "game/view/powerup/laser/RemoveByLaserMediator.h"
#include "game/view/powerup/laser/RoomLaserLayerMediator.h"
#include "game/view/room/RoomItemMediator.h"
#include "game/view/room/RoomItemPairSelection.h"
#include "game/view/room/RoomItemView.h"
#include "game/view/room/RoomMediator.h"
#include "game/view/room/RoomSplitView.h"
#include "game/view/room/RoomView.h"
#include "game/view/room/effects/ClickEffectMediator.h"
#include "game/view/room/effects/ClickEffectView.h"
#include "game/view/room/effects/MissClickTimeEffectView.h"
#include "game/view/room/effects/MissClickTimeEffectViewMediator.h"
#include "game/view/room/effects/RoomItemRemoveEffectMediator.h"
#include "game/view/room/effects/RoomItemRemoveEffectView.h"
#include "game/view/room/panels/RoomBottomMenuMediator.h"
#include "game/view/room/panels/RoomBottomMenuView.h"
#include "game/view/room/panels/RoomSideMenuView.h"
#include "game/view/room/panels/RoomTopMenuMediator.h"
#include "game/view/room/panels/RoomTopMenuView.h"
#include "game/view/room/panels/SlotPowerUpMediator.h"
#include "game/view/room/panels/SlotPowerUpView.h"
#include "game/view/room/pause/PauseScreenMediator.h"
#include "game/view/room/pause/PauseScreenView.h"
#include "game/view/room/roomFilters/SpotlightFilterMediator.h"
#include "game/view/room/roomFilters/SpotlightFilterView.h"
#include "game/view/room/roomFilters/UltravioletFilterMediator.h"
#include "game/view/room/roomFilters/UltravioletFilterView.h"
#include "game/view/room/screen/RoomScreenMediator.h"
#include "game/view/room/screen/RoomScreenView.h"
#include "game/view/room/stack/ItemMixedWordsRenderView.h"
#include "game/view/room/stack/ItemShadowRendererView.h"
#include "game/view/room/stack/ItemWordInvisibleInkRendererView.h"
#include "game/view/room/stack/ItemWordRendererView.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpSlotMediator.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpSlotView.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpWindowMediator.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpWindowView.h"
#include "game/view/windows/listBox/PowerUPItemRendererMediator.h"
#include "game/view/windows/listBox/PowerUPItemRendererView.h"
#include "game/view/windows/room/CompleteDropItemMediator.h"
#include "game/view/windows/room/CompleteDropItemView.h"
#include "game/view/windows/room/EnterHogWindowMediator.h"
#include "game/view/windows/room/EnterHogWindowView.h"
#include "game/view/windows/room/RoomCompleteWindowMediator.h"
#include "game/view/windows/room/RoomCompleteWindowView.h"
#include "game/view/windows/room/RoomWindowViews.h"
#include "game/view/windows/room/TimeOverWindowMediator.h"
#include "game/view/windows/room/TimeOverWindowView.h"
#include "platform/core/Error.h"
#include "platform/render/Painter.h"

namespace game {

// The order matters where a line asks the injector for an instance: RoomModeFactories and
// LaserMarkerLayer are each mapped before the getInstance that fetches them. The mediator pairs
// only record types, so they may stand between those steps.
void RoomConfig::configure() {
    Notifications::mapSingletons(*_injector);
    // Each pair runs the command on the right when the notification on the left is dispatched.
    // NtfWordItemsListBoxCreated, NtfMapRoomOpen, NtfMapRoomSelected, NtfPlayRoomSuspended and
    // NtfPlayRoomClickMissed are not in the Notifications list, so their mapping does not come
    // from the call above.
    _commandMap->map<NtfWordItemsListBoxCreated, GameModeCheck>();
    _commandMap->map<NtfPlayRoomStartAnimationComplete, StartRoomTutor>();
    _commandMap->map<NtfCloseRoom, CloseRoom>();
    _commandMap->map<NtfMapRoomOpen, OpenRoom>();
    _commandMap->map<NtfMapRoomSelected, StartOpenRoom>();
    _commandMap->map<NtfStartRoomCompleteCommand, RoomComplete>();
    _commandMap->map<NtfPlayRoomSuspended, SuspendRoom>();
    // A missed click has two notifications, this one for the combo and NtfRoomMissClick for the
    // time effect. Dispatching one of them does not run the command of the other.
    _commandMap->map<NtfPlayRoomClickMissed, ResetCombo>();
    _commandMap->map<NtfRoomMissClick, ApplyMissClickTimeEffect>();
    // Bound as a finished object under the interface RoomWindows, so whoever asks for the
    // interface gets this one instance. It is handed the injector itself, not the windows' parts.
    _injector->map<RoomWindows>().toValue(std::make_shared<RoomWindowViews>(*_injector));
    _mediatorMap->map<EnterHogWindowView>().toMediator<EnterHogWindowMediator>();
    _mediatorMap->map<RoomCompleteWindowView>().toMediator<RoomCompleteWindowMediator>();
    _mediatorMap->map<TimeOverWindowView>().toMediator<TimeOverWindowMediator>();
    _mediatorMap->map<BuyPowerUpWindowView>().toMediator<BuyPowerUpWindowMediator>();
    _mediatorMap->map<BuyPowerUpSlotView>().toMediator<BuyPowerUpSlotMediator>();
    _mediatorMap->map<PowerUPItemRendererView>().toMediator<PowerUPItemRendererMediator>();
    _mediatorMap->map<RoomView>().toMediator<RoomMediator>();
    _mediatorMap->map<RoomItemView>().toMediator<RoomItemMediator>();
    _mediatorMap->map<RoomScreenView>().toMediator<RoomScreenMediator>();
    _mediatorMap->map<MinigameScreenView>().toMediator<MinigameScreenMediator>();
    _mediatorMap->map<MinigamePairView>().toMediator<MinigamePairMediator>();
    _mediatorMap->map<MinigamePairItemView>().toMediator<MinigamePairItemMediator>();
    // MinigameHexagonView is the one registered as a view port below; MinigameHexView is a
    // separate view with its own mediator. The two names differ by a few letters, so check which
    // one a change is meant for.
    _mediatorMap->map<MinigameHexagonView>().toMediator<MinigameHexagonMediator>();
    _mediatorMap->map<MinigameHexView>().toMediator<MinigameHexMediator>();
    _mediatorMap->map<RoomTopMenuView>().toMediator<RoomTopMenuMediator>();
    _mediatorMap->map<RoomBottomMenuView>().toMediator<RoomBottomMenuMediator>();
    _mediatorMap->map<RoomLeftMenuView>().toMediator<RoomLeftMenuMediator>();
    _mediatorMap->map<RoomRightMenuView>().toMediator<RoomRightMenuMediator>();
    _mediatorMap->map<PauseScreenView>().toMediator<PauseScreenMediator>();
    _mediatorMap->map<RoomItemRemoveEffectView>().toMediator<RoomItemRemoveEffectMediator>();
    _mediatorMap->map<ClickEffectView>().toMediator<ClickEffectMediator>();
    _mediatorMap->map<MissClickTimeEffectView>().toMediator<MissClickTimeEffectViewMediator>();
    _mediatorMap->map<CompleteDropItemView>().toMediator<CompleteDropItemMediator>();
    _injector->map<OpenedRoom>().asSingleton();
    _injector->map<RoomItemPairSelection>().asSingleton();
    // The singleton mapping is what makes the register calls work: each getInstance below returns
    // the same object, so all four tables end up in one place. Mapped without it, each call could
    // fill a fresh object that is then dropped.
    _injector->map<RoomModeFactories>().asSingleton();
    registerControllers(*_injector->getInstance<RoomModeFactories>());
    registerViewPorts(*_injector->getInstance<RoomModeFactories>());
    registerRenderers(*_injector->getInstance<RoomModeFactories>());
    _mediatorMap->map<SlotPowerUpView>().toMediator<SlotPowerUpMediator>();
    _injector->map<RoomTimeWarningLevel>().asSingleton();
    _commandMap->map<NtfRoomTimeWarning, AnimatePowerUpSlotOverTime>();
    _injector->map<LaserMarkerLayer>().asSingleton();
    // The interface is bound to the very object that the concrete type yields, so code asking for
    // either shares one set of markers. A second singleton mapping for the interface could make a
    // second layer. This getInstance also means the layer is built while configure runs.
    _injector->map<ILaserMarkerLayer>().toValue(
        std::static_pointer_cast<ILaserMarkerLayer>(_injector->getInstance<LaserMarkerLayer>()));
    // RoomView already has RoomMediator from above; this adds a second mediator beside it and does
    // not replace it. Both serve the same view instance, so neither may assume that it is alone
    // there.
    _mediatorMap->map<RoomView>().toMediator<RoomLaserLayerMediator>();
    _mediatorMap->map<LaserPowerUPView>().toMediator<LaserPowerUPMediator>();
    _mediatorMap->map<LaserPowerUPView>().toMediator<RemoveByClickMediator>();
    // The third mediator of LaserPowerUPView, and the only one of them with a condition: it is
    // made only when IsRemovedByLaser approves, while the two above have no guard.
    _mediatorMap->map<LaserPowerUPView>().toMediator<RemoveByLaserMediator>().withGuards<IsRemovedByLaser>();
    registerFilters(*_injector->getInstance<RoomModeFactories>(), *_injector);
    // The guard decides for each view whether this mediator is attached, so a SpotlightFilterView
    // that IsPlainSpotlight turns down does not get it from this mapping. The ultraviolet view
    // below has no such condition.
    _mediatorMap->map<SpotlightFilterView>()
        .toMediator<SpotlightFilterMediator>()
        .withGuards<IsPlainSpotlight>();
    _mediatorMap->map<UltravioletFilterView>().toMediator<UltravioletFilterMediator>();
}

// The injector is passed in because the method is static. The stored functions keep a reference to
// it, not a copy, and use it long after this method has returned.
void RoomConfig::registerFilters(RoomModeFactories& factories, platform::mvc::Injector& in) {
    // The injector outlives the factories it holds.
    const auto painter = [&in]() -> platform::render::Painter& {
        // The painter is looked up when a filter is built, not when it is registered. A context
        // without a painter can thus be configured and can play the modes that use no filter; the
        // error comes only when a night or ultraviolet filter is asked for.
        if (!in.hasMapping<platform::render::Painter>())
            throw platform::core::Error(
                "RoomConfig: the night and ultraviolet filters draw with the display's "
                "painter, and this context has none");
        return *in.getInstance<platform::render::Painter>();
    };
    // Cuts a size to whole units and keeps it from going below zero, since converting a negative
    // float to unsigned is undefined. So 760.9 gives 760 and -5 gives 0. With zero as the first
    // argument of max, a size that is not a number gives 0 too.
    const auto whole = [](float size) { return static_cast<unsigned>(std::max(0.0f, size)); };
    // The view's own size is cut to whole units, but night gets the width as it came: for 1000.7
    // by 600.2 the view is 1000 by 600 and night receives 1000.7. The cast turns the concrete view
    // into the container type the table's functions return.
    factories.registerFilter(RoomModeFilter::NIGHT, [painter, whole](float width, float height) {
        return std::static_pointer_cast<platform::display::DisplayObjectContainer>(
            std::make_shared<SpotlightFilterView>(painter(), whole(width), whole(height),
                                                  SpotlightFilterView::night(width)));
    });
    factories.registerFilter(RoomModeFilter::ULTRAVIOLET, [painter, whole](float width, float height) {
        return std::static_pointer_cast<platform::display::DisplayObjectContainer>(
            std::make_shared<UltravioletFilterView>(painter(), whole(width), whole(height)));
    });
}

// The key here is a StackMode, the form of the search list, and not a RoomGameModeType, so modes
// that share a list form share its entry. Each call makes a new renderer, so no two list entries
// share one.
void RoomConfig::registerRenderers(RoomModeFactories& factories) {
    factories.registerRenderer(StackMode::WORDS, [] { return std::make_shared<ItemWordRendererView>(); });
    factories.registerRenderer(StackMode::MIXED_WORDS,
                               [] { return std::make_shared<ItemMixedWordsRenderView>(); });
    factories.registerRenderer(StackMode::SHADOWS, [] { return std::make_shared<ItemShadowRendererView>(); });
    factories.registerRenderer(StackMode::WORDS_INVISIBLE_INK,
                               [] { return std::make_shared<ItemWordInvisibleInkRendererView>(); });
}

// The key is the layout of the room, a third kind of key beside the play mode and the list form.
// The function takes its own share of the room's info and moves it into the view, which saves a
// needless change of the reference count.
void RoomConfig::registerViewPorts(RoomModeFactories& factories) {
    factories.registerViewPort(ViewPortRoomMode::DEFAULT, [](std::shared_ptr<PlayRoomInfo> info) {
        return std::static_pointer_cast<IRoomViewNew>(std::make_shared<RoomView>(std::move(info)));
    });
    // The casts to IRoomViewNew give every layout the same return type, so the caller handles a
    // plain room, a split room and a mini-game alike. A new layout must implement that interface
    // to be registered here.
    factories.registerViewPort(ViewPortRoomMode::DOUBLE_HORIZONTAL, [](std::shared_ptr<PlayRoomInfo> info) {
        return std::static_pointer_cast<IRoomViewNew>(std::make_shared<RoomSplitView>(std::move(info)));
    });
    factories.registerViewPort(ViewPortRoomMode::MINIGAME_PAIR, [](std::shared_ptr<PlayRoomInfo> info) {
        return std::static_pointer_cast<IRoomViewNew>(std::make_shared<MinigamePairView>(std::move(info)));
    });
    factories.registerViewPort(ViewPortRoomMode::MINIGAME_HEXAGON, [](std::shared_ptr<PlayRoomInfo> info) {
        return std::static_pointer_cast<IRoomViewNew>(std::make_shared<MinigameHexagonView>(std::move(info)));
    });
}

// Each play mode named here has one entry, and the modes are split among five controller classes.
// A mode left out of all the calls gets no controller from this method, so a new mode must join
// one of the lists or have its own call.
void RoomConfig::registerControllers(RoomModeFactories& factories) {
    // The list holds addresses because an initializer list cannot hold references; this way the
    // shared mode objects are not copied. The function captures nothing from the loop, so all
    // eight entries behave alike, and each call makes a new controller for the profile it is
    // given.
    for (const RoomGameModeType* mode :
         {&RoomGameModeType::WORDS, &RoomGameModeType::MIXED_WORDS, &RoomGameModeType::SHADOWS,
          &RoomGameModeType::NIGHT, &RoomGameModeType::TIME_MODE, &RoomGameModeType::WORDS_INVISIBLE_INK,
          &RoomGameModeType::ZOOM_MODE, &RoomGameModeType::ULTRAVIOLET})
        factories.registerController(*mode, [](std::shared_ptr<PlayRoomProfile> profile) {
            return std::make_shared<TimeModeRoomController>(std::move(profile));
        });
    factories.registerController(RoomGameModeType::PAIR, [](std::shared_ptr<PlayRoomProfile> profile) {
        return std::make_shared<PairRoomController>(std::move(profile));
    });
    factories.registerController(RoomGameModeType::ONE_ITEM, [](std::shared_ptr<PlayRoomProfile> profile) {
        return std::make_shared<OneItemModeRoomController>(std::move(profile));
    });
    // Both mini-games share a controller class and differ in their view ports, MINIGAME_PAIR and
    // MINIGAME_HEXAGON, registered above. PAIR is a room mode with a controller of its own, not to
    // be confused with MINIGAME_PAIR.
    for (const RoomGameModeType* mode :
         {&RoomGameModeType::MINIGAME_PAIR, &RoomGameModeType::MINIGAME_HEXAGON})
        factories.registerController(*mode, [](std::shared_ptr<PlayRoomProfile> profile) {
            return std::make_shared<DefaultMinigameController>(std::move(profile));
        });
    factories.registerController(RoomGameModeType::TWISTER, [](std::shared_ptr<PlayRoomProfile> profile) {
        return std::make_shared<TwisterRoomController>(std::move(profile));
    });
}

}  // namespace game
