#pragma once

#include <memory>

#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class CaseContentView;
class CurrentScreen;
class EffectsLayer;
class MarathonController;
class SpecialOffers;
class MapScreenView;
class NtfScrollToMapViewItemRequested;
class NtfShowMeHowHide;
class NtfWindowRemoved;
class PhoneContactController;
class PlayerRoomNavigator;
class ScreenSize;
class WindowsList;

// Frames the city map's town with the HUD. Once the town is in it decides what greets
// the player when the map is ready (the daily chain or an offer, the location change's
// function, the version notes, in this order), or points at the pin the change named,
// and lets the components waiting for an empty window stack look again.
class MapScreenMediator {
public:
    // The build version the player last saw, in the local store "rur3".
    static constexpr const char* STORE_VERSION = "version";

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    void buildMap();
    void onContentReady();
    // The daily chain's window when its reward is due and nothing covers the map, else an
    // offer.
    void greet();
    void offerWindow();
    // Keeps the running build's version; a stored one that differs (text only) opens the
    // version window.
    void checkVersion();

    std::shared_ptr<MapScreenView> _view;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<NtfShowMeHowHide> _ntfShowMeHowHide;
    std::shared_ptr<NtfScrollToMapViewItemRequested> _ntfScrollTo;
    std::shared_ptr<NtfWindowRemoved> _ntfWindowRemoved;
    // None where their wiring is not part of the context.
    std::shared_ptr<MarathonController> _marathon;
    std::shared_ptr<SpecialOffers> _offers;
    std::shared_ptr<EffectsLayer> _effectsLayer;
    std::shared_ptr<PlayerRoomNavigator> _navigator;
    // Asked for so that the contacts' chats come once the map has been shown.
    std::shared_ptr<PhoneContactController> _phoneContacts;
    bool _profileReady = false;

    std::shared_ptr<CaseContentView> _content;
    platform::mvc::ScopedConnection _contentReady;
    platform::core::Liveness _liveness;
};

}  // namespace game
