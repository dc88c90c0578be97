/*
 * Runs the laboratory's top menu and its character panel. The menu mediator fills the title and
 * both currency values, refreshes them on each property change, opens the bank from the plus
 * buttons and returns to the map on the close button or the no-crafts notification. The panel
 * mediator works in load order: inject() finds the character's pack, resourceList() requests it,
 * resourcesComplete() builds the clip and completed() hands it to the view.
 */
#include "game/view/laboratory/CraftTopMenuMediator.h"

#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/cases/CasesList.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfNoCraftsAvailable.h"
#include "game/view/FaderEffector.h"
#include "game/view/laboratory/CraftTopMenuView.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "platform/core/Log.h"

namespace game {

CraftTopMenuMediator::CraftTopMenuMediator() = default;

CraftTopMenuMediator::~CraftTopMenuMediator() = default;

void CraftTopMenuMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _soft, _hard, _currentScreen, _windowsList, _audio, _ntfNoCrafts);
}

void CraftTopMenuMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("btn_close_onClick", &CraftTopMenuMediator::btn_close_onClick);
    table.binding("button_plus_coins_onClick", &CraftTopMenuMediator::button_plus_coins_onClick);
    table.binding("button_plus_green_onClick", &CraftTopMenuMediator::button_plus_green_onClick);
}

void CraftTopMenuMediator::completed() {
    UIControlMediator::completed();
    // The key is built from the character's name: for "anna" it is "characters/anna/name".
    if (UITextField* title = _view->title())
        title->setLocalizationKey("characters/" + _view->characterName() + "/name");
    _noCrafts = _ntfNoCrafts->add(_life.guard([this] { closeLaboratory(); }));
    // The signals below report only changes, so the starting values are written here.
    showValues();
    const auto changed = [this](INotifyPropertyChanged*, const std::string&, const platform::core::Value&) {
        showValues();
    };
    // The guard ties the callback to _life, which destroy() ends, since the lambda uses this
    // mediator.
    _listening.push_back(_soft->propertyChangedSignal().add(_life.guard(changed)));
    _listening.push_back(_hard->propertyChangedSignal().add(_life.guard(changed)));
}

// Rewrites both fields whichever currency changed, so one callback serves both signals; a field
// the view lacks is skipped.
void CraftTopMenuMediator::showValues() {
    if (UITextField* hard = _view->hardValue()) hard->setText(std::to_string(_hard->hardCurrencyValue()));
    if (UITextField* soft = _view->softValue()) soft->setText(std::to_string(_soft->softCurrencyValue()));
}

void CraftTopMenuMediator::closeLaboratory() {
    _noCrafts.reset();
    // The close button and the notification can both ask to leave. The flag is not cleared again
    // here, so only the first request starts a transition.
    if (_closing) return;
    _closing = true;
    // The fader gets a weak pointer and may call back later; if the screen is gone by then, the
    // location change is skipped. The callback doesn't use this mediator, so it does not depend on
    // its lifetime.
    const std::weak_ptr<CurrentScreen> screen = _currentScreen;
    auto toMap = [screen] {
        if (const auto current = screen.lock()) current->changeLocation(LocationType::MAP);
    };
    if (!_currentScreen->getIntermediateScreens().empty())
        FaderEffector::fadeIn(std::move(toMap));
    else
        FaderEffector::showSplash(std::move(toMap));
}

void CraftTopMenuMediator::btn_close_onClick(UIButton*) {
    _ntfDeactivateStep->dispatch();
    _audio->startPlayEffect(CLICK_SOUND);
    closeLaboratory();
}

void CraftTopMenuMediator::button_plus_coins_onClick(UIButton*) {
    _windowsList->addWindow(std::make_shared<BankWindowView>("hard"));
}

void CraftTopMenuMediator::button_plus_green_onClick(UIButton*) {
    _windowsList->addWindow(std::make_shared<BankWindowView>("soft"));
}

void CraftTopMenuMediator::destroy() {
    // Connections are dropped and _life ended before the base class tears down, so no currency
    // change or notification reaches a half-destroyed mediator.
    _noCrafts.reset();
    _listening.clear();
    _life.end();
    UIControlMediator::destroy();
}

CraftCharacterPanelMediator::CraftCharacterPanelMediator() = default;

CraftCharacterPanelMediator::~CraftCharacterPanelMediator() = default;

void CraftCharacterPanelMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view);
    // Any missing link, be it the mapping, the cases list, the character or its source, leaves
    // _source empty. That is not an error: a warning is logged, no pack is requested and the panel
    // stays without a character.
    const auto cases = in.hasMapping<CommonAssets>() ? in.getInstance<CommonAssets>()->casesList() : nullptr;
    const auto character = cases ? cases->getCharacterAsset(_view->characterName()) : nullptr;
    if (character && character->src()) _source = *character->src();
    if (_source.empty())
        platform::core::Log::warning("laboratory: the character " + _view->characterName() +
                                     " has no pack; the panel shows none");
}

void CraftCharacterPanelMediator::resourceList(std::vector<ResourceParam>& list) {
    UIControlMediator::resourceList(list);
    if (!_source.empty()) list.emplace_back(_source, ResourceType::UI_LIBRARY, std::string(CHARACTER_ALIAS));
}

void CraftCharacterPanelMediator::resourcesComplete(const Items& dictionary) {
    // The pack is requested under an alias, so that key is tried first and the source path second.
    // If neither is found, or the item is not a UI library, _character stays null.
    auto found = dictionary.find(CHARACTER_ALIAS);
    if (found == dictionary.end()) found = dictionary.find(_source);
    const auto item =
        found == dictionary.end() ? nullptr : std::dynamic_pointer_cast<UIResourceItem>(found->second);
    if (item && item->library()) {
        try {
            _character = item->library()->createClip(CHARACTER_CLIP);
        } catch (const std::exception& error) {
            platform::core::Log::error("laboratory: the character pack " + _source +
                                       " has no clip \"character\": " + error.what());
        }
    }
    UIControlMediator::resourcesComplete(dictionary);
}

void CraftCharacterPanelMediator::completed() {
    UIControlMediator::completed();
    // The clip is moved out, leaving the view as its holder and nothing behind in _character.
    if (_character) _view->setCharacter(std::move(_character));
}

}  // namespace game
