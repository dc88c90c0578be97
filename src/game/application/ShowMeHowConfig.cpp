/*
 * Connects the guide's notifications to the commands that create, activate, decorate and
 * deactivate it, around one shared ShowMeHowState. It only registers mappings; the work starts
 * when a notification arrives.
 */
#include "game/application/ShowMeHowConfig.h"

#include "game/command/showmehow/ActivateShowMeHow.h"
#include "game/command/showmehow/CreateShowMeHow.h"
#include "game/command/showmehow/DeactivateShowMeHow.h"
#include "game/command/showmehow/ShowPointerEffectForShowMeHow.h"
#include "game/model/showmehow/ShowMeHowState.h"
#include "platform/mvc/CommandMap.h"

namespace game {

void ShowMeHowConfig::configure() {
    Notifications::mapSingletons(*_injector);
    _injector->map<ShowMeHowState>().asSingleton();
    // One request is mapped to two commands, the creating one registered ahead of the activating
    // one; keep both lines in this order.
    _commandMap->map<NtfShowMeHowRequested, CreateShowMeHow>();
    _commandMap->map<NtfShowMeHowRequested, ActivateShowMeHow>();
    // An interface element or a scroll to a map item leads to the same activation as a request,
    // but without the creation.
    _commandMap->map<NtfShowMeHowElementUI, ActivateShowMeHow>();
    _commandMap->map<NtfScrollToMapViewItemRequested, ActivateShowMeHow>();
    _commandMap->map<NtfShowMeHowHide, DeactivateShowMeHow>();
    _commandMap->map<NtfDisplayObjectsForShowMeHowObtained, ShowPointerEffectForShowMeHow>();
}

}  // namespace game
