/*
 * Runs the settings window and the accounts window opened from it. Once its clip is ready,
 * completed fills in the sliders, language list, labels and version text, and shows the window
 * last; parts the pack lacks are skipped or logged. Sliders act on the audio at once, while a
 * picked language waits for a confirm window and ends in a restart. Callbacks that may outlive a
 * window are guarded by its life object or hold weak or shared pointers. The accounts window
 * offers a connect or disconnect button according to the social state, and a successful attachment
 * asks for a new user session.
 */
#include "game/view/settings/SettingsWindowMediator.h"

#include <any>
#include <memory>
#include <vector>

#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/GlobalConst.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/BuildSettings.h"
#include "game/model/HardRestart.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/social/SocialController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfRestartUserSession.h"
#include "game/utils/StaticConstSheet.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/FaderEffector.h"
#include "game/view/settings/SettingsWindowView.h"
#include "game/view/utils/DropDownListController.h"
#include "game/view/utils/SliderController.h"
#include "game/view/video/SimpleVideoPlayer.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "game/view/windows/LocalisedWindowTexts.h"
#include "game/view/windows/version/WindowVersionInfoView.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/UrlOpener.h"

namespace game {

using platform::core::Log;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// The display name of a language code, or the code itself.
std::string languageName(const std::string& code) {
    for (const auto& [language, name] : LocalizationController::languagesLocalization())
        if (language == code) return name;
    return code;
}

// The reverse of languageName, but an unknown name gives an empty string, which languagePicked
// takes as no choice.
std::string languageCode(const std::string& name) {
    for (const auto& [language, shown] : LocalizationController::languagesLocalization())
        if (shown == name) return language;
    return {};
}

// Sets a button's label or a text field's text from a localised key once the texts are in.
template <class T, class Set>
void localise(T* target, const std::string& key, Set set) {
    // Callers pass the result of a dynamic_cast directly, so a missing or differently typed child
    // ends here.
    if (!target) return;
    // The texts may arrive after the window is gone; the weak pointer neither keeps the control
    // alive nor touches a dead one.
    const std::weak_ptr<T> weak = std::static_pointer_cast<T>(target->sharedSelf());
    LocalizationController::addLocalizationReady(key, [weak, set](const std::string& text) {
        if (const auto alive = weak.lock()) set(*alive, text);
    });
}

}  // namespace

SettingsWindowMediator::SettingsWindowMediator() = default;

SettingsWindowMediator::~SettingsWindowMediator() = default;

void SettingsWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _social);
    // Falls back to default settings, so openPage's callers can read the addresses without a null
    // check.
    _settings =
        in.hasMapping<BuildSettings>() ? in.getInstance<BuildSettings>() : std::make_shared<BuildSettings>();
    // Optional: openPage checks for an opener before using it.
    if (in.hasMapping<platform::runtime::UrlOpener>()) in.fill(_urlOpener);
    _hardRestart = hardRestartOf(in);
}

void SettingsWindowMediator::initialize() {
    deactivateTutorStepForUnlockScreen(std::string(StaticConstSheet::BASE_TUTOR));
    BaseWindowMediator::initialize();
}

void SettingsWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    // The names are plain strings that the compiler cannot check against the pack, so a change on
    // one side needs the same change on the other.
    table.binding("btn_close_onClick", &SettingsWindowMediator::btn_close_onClick);
    table.binding("btn_accounts_onClick", &SettingsWindowMediator::btn_accounts_onClick);
    table.binding("btn_privacy_policy_onClick", &SettingsWindowMediator::btn_privacy_policy_onClick);
    table.binding("btn_vk_group_onClick", &SettingsWindowMediator::btn_vk_group_onClick);
    table.binding("btn_vk_games_onClick", &SettingsWindowMediator::btn_vk_games_onClick);
    table.binding("btn_fb_group_onClick", &SettingsWindowMediator::btn_fb_group_onClick);
    table.binding("btn_show_video_onClick", &SettingsWindowMediator::btn_show_video_onClick);
}

// Builds the controller for one volume panel, gives it the present volume and passes later moves
// to the callback. Returns null, with an error logged, when the panel is missing or is not a
// slider; the window opens without that control.
std::unique_ptr<SliderController> SettingsWindowMediator::makeSlider(const char* panel, double value,
                                                                     std::function<void(double)> moved) {
    DisplayObject* child = controlClip()->getChildByName(panel);
    auto slider = child ? std::dynamic_pointer_cast<DisplayObjectContainer>(child->sharedSelf()) : nullptr;
    std::unique_ptr<SliderController> controller;
    // The controller's constructor throws on a clip it cannot use. Caught here, one bad panel does
    // not stop the rest of the window from being filled in.
    try {
        if (slider) controller = std::make_unique<SliderController>(slider);
    } catch (const platform::core::Error& error) {
        Log::error(std::string("window_settings: \"") + panel + "\" is no slider: " + error.message());
    }
    if (!controller) {
        // A panel that exists but failed has been logged in the catch above, so this message is
        // kept for a missing one.
        if (!slider) Log::error(std::string("window_settings: the pack has no slider \"") + panel + "\"");
        return nullptr;
    }
    // Set before the listener is connected, so the starting value is not sent back to the audio
    // player as a move.
    controller->setValue(value);
    // The connection is picked by panel name, and a name other than music or ambient falls to the
    // sounds one. A further slider needs its own member, or it would replace the sounds
    // connection.
    platform::mvc::ScopedConnection& connection = std::string(panel) == "panel_music"     ? _musicMoved
                                                  : std::string(panel) == "panel_ambient" ? _ambientMoved
                                                                                          : _soundsMoved;
    connection = controller->propertyChangedSignal().add([moved = std::move(moved)](const std::any& sent) {
        // The pointer form of any_cast gives null for another type instead of throwing, so such a
        // value is ignored.
        if (const auto* volume = std::any_cast<double>(&sent)) moved(*volume);
    });
    return controller;
}

void SettingsWindowMediator::completed() {
    BaseWindowMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    // The slider callbacks hold the player itself and not the mediator, so they do not depend on
    // the window's life.
    const std::shared_ptr<AudioPlayer> audio = audioPlayer();
    _music = makeSlider("panel_music", audio->getVolume(AudioChenals::MUSIC),
                        [audio](double volume) { audio->setVolumeImmediately(volume, AudioChenals::MUSIC); });
    _ambient = makeSlider("panel_ambient", audio->getVolume(AudioChenals::EMBIENT), [audio](double volume) {
        audio->setVolumeImmediately(volume, AudioChenals::EMBIENT);
    });
    // One slider drives two channels but shows the effects volume. If looped sounds had another
    // volume, the first move brings both to the same value.
    _sounds = makeSlider("panel_sounds", audio->getVolume(AudioChenals::EFFECTS), [audio](double volume) {
        audio->setVolumeImmediately(volume, AudioChenals::EFFECTS);
        audio->setVolumeImmediately(volume, AudioChenals::LOOPED_SOUNDS);
    });

    const std::string language = LocalizationController::currentLanguage();
    auto* languagePanel = dynamic_cast<DisplayObjectContainer*>(clip->getChildByName("panel_language"));
    DisplayObject* list = languagePanel ? languagePanel->getChildByName("drop_down_list") : nullptr;
    auto dropDown = list ? std::dynamic_pointer_cast<DisplayObjectContainer>(list->sharedSelf()) : nullptr;
    std::vector<std::string> names;
    // The list holds display names, and a pick comes back as such a name; languageCode turns it
    // into the code again. Two languages with the same name would both lead to the first.
    for (const auto& entry : LocalizationController::languagesLocalization()) names.push_back(entry.second);
    try {
        if (dropDown)
            _languages = std::make_unique<DropDownListController>(dropDown, names, languageName(language));
        else
            Log::error("window_settings: the pack has no \"panel_language\" with its \"drop_down_list\"");
    } catch (const platform::core::Error& error) {
        Log::error("window_settings: \"drop_down_list\" is no drop-down: " + error.message());
    }
    // Connected after the list was built with its current language, so that first selection does
    // not count as a pick and open the confirm window.
    if (_languages)
        _languagePicked = _languages->propertyChangedSignal().add(_life.guard([this](const std::any& value) {
            if (const auto* name = std::any_cast<std::string>(&value)) languagePicked(*name);
        }));
    // Called whether or not the drop-down could be built, since the panels depend on the current
    // language alone.
    showLanguagePanels(language);

    localise(
        dynamic_cast<UIButton*>(clip->getChildByName("btn_accounts")),
        _social->isConnected() ? "window_settings/connected/title" : "window_settings/btn_vkontakte/title",
        [](UIButton& button, const std::string& text) { button.setLabel(text); });
    // Read now and copied into the callback, which may run later.
    const std::string userId = RequestBuilder::user_id();
    localise(dynamic_cast<UITextField*>(clip->getChildByName("user_id")), "window_settings/your_ID/title",
             [userId](UITextField& field, const std::string& text) {
                 // A label of "ID" gives "ID: 42" for user 42, and "ID: -" while no user id is
                 // known.
                 field.setText(text + ": " + (userId.empty() ? "-" : userId));
             });
    if (auto* version = dynamic_cast<DisplayObjectContainer*>(clip->getChildByName("version"))) {
        if (auto* text = dynamic_cast<UITextField*>(version->getChildByName("text")))
            text->setText("v" + GlobalConst::BUILD_VERSION);
        // The listener below needs the clip to take touches.
        version->setTouchable(true);
        _versionTouch = version->addScopedEventListener(
            TouchEvent::TOUCH,
            _life.guard([this](platform::display::Event& event) { onVersionTouch(event); }));
    }
    // Comes last, so the window appears with its controls already set.
    showWindow();
}

// Gives null for an unknown name and also for a panel whose slider could not be built.
SliderController* SettingsWindowMediator::slider(const std::string& panel) const {
    if (panel == "panel_music") return _music.get();
    if (panel == "panel_ambient") return _ambient.get();
    if (panel == "panel_sounds") return _sounds.get();
    return nullptr;
}

// Shows one of two panels: Russian has its own, and every other language gets the English one. A
// pack may lack either.
void SettingsWindowMediator::showLanguagePanels(const std::string& language) {
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (DisplayObject* ru = clip->getChildByName("panel_ru"))
        ru->setVisible(language == LocalizationController::LANGUAGE_RU);
    if (DisplayObject* en = clip->getChildByName("panel_en"))
        en->setVisible(language != LocalizationController::LANGUAGE_RU);
}

// Picking a name changes nothing by itself: the language is set in the confirm callback, and
// cancelling puts the list back.
void SettingsWindowMediator::languagePicked(const std::string& name) {
    const std::string code = languageCode(name);
    if (code.empty() || _closing) return;
    auto confirm = std::make_shared<ConfirmWindowView>();
    localiseTitleAndMessage(confirm, RESTART_TITLE, RESTART_MESSAGE);
    confirm->setOnCancelCallback(_life.guard([this] {
        // The confirm window can outlast the drop-down, which destroy releases.
        if (!_languages) return;
        _languages->setSelected(languageName(LocalizationController::currentLanguage()));
        _languages->clearContainer();
    }));
    // The restart does not wait for the confirm window to slide out.
    confirm->setOnConfirmCallback([this, code, watch = _life.watch(), restart = _hardRestart] {
        // This callback is not wrapped in the guard, because the restart must go ahead even if the
        // settings window has ended meanwhile. Only this step needs the mediator, so only it asks
        // the watch; the code and the restart function are held by the callback itself.
        if (watch.alive()) showLanguagePanels(code);
        // Set before the restart is called, so that the restart finds the new language in place.
        LocalizationController::currentLanguage(code);
        (*restart)();
    });
    windowsList()->addWindow(confirm);
}

void SettingsWindowMediator::onVersionTouch(platform::display::Event& event) {
    auto* version = controlClip()->getChildByName("version");
    // Waits for the end of the touch, so pressing or moving on the version text does nothing. The
    // cast relies on the listener being registered for TOUCH events.
    const auto* touch = static_cast<TouchEvent&>(event).getTouch(version, TouchPhase::Ended);
    if (!touch || _closing) return;
    // Shared with the close button and languagePicked: after this a second touch, a close click or
    // a language pick has no effect.
    _closing = true;
    windowsList()->addWindow(std::make_shared<WindowVersionInfoView>());
    closeWindow(SettingsWindowView::SOUND);
}

// Common path of the page buttons. The click is heard even when nothing opens, and a missing
// address or opener leaves a warning rather than an error.
void SettingsWindowMediator::openPage(const std::string& url, const char* what) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    if (url.empty()) {
        Log::warning(std::string("window_settings: the build sets no address for the ") + what +
                     "; nothing opens");
        return;
    }
    if (!_urlOpener) {
        Log::warning(std::string("window_settings: no address opener in this run; the ") + what +
                     " is not opened");
        return;
    }
    _urlOpener->open(url);
}

void SettingsWindowMediator::btn_close_onClick(UIButton*) {
    // A second click during the closing would otherwise call closeWindow again.
    if (_closing) return;
    _closing = true;
    closeWindow(SettingsWindowView::SOUND);
}

void SettingsWindowMediator::btn_accounts_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // The settings window is not closed here and _closing stays as it is, so it can be used again
    // afterwards.
    windowsList()->addWindow(std::make_shared<AccountsWindowView>());
}

void SettingsWindowMediator::btn_privacy_policy_onClick(UIButton*) {
    openPage(_settings->privacyPolicyUrl, "privacy policy");
}

void SettingsWindowMediator::btn_vk_group_onClick(UIButton*) {
    openPage(_settings->vkGroupUrl, "VK community page");
}

void SettingsWindowMediator::btn_vk_games_onClick(UIButton*) {
    openPage(_settings->vkGamesUrl, "VK games page");
}

void SettingsWindowMediator::btn_fb_group_onClick(UIButton*) {
    openPage(_settings->fbGroupUrl, "Facebook page");
}

void SettingsWindowMediator::btn_show_video_onClick(UIButton*) {
    // No click sound: the intro plays over everything, and its end lifts the fader.
    if (!injector()->hasMapping<ActorInjector>()) {
        Log::warning("window_settings: no actors in this context; the intro is not played");
        // No player will run its complete callback on this path, so the fader has to be released
        // here.
        FaderEffector::release();
        return;
    }
    const auto player = std::make_shared<SimpleVideoPlayer>(SimpleVideoPlayer::INTRO);
    // Set before the player is registered, so the callback is in place whenever the video ends. It
    // captures nothing and does not need this window.
    player->completeCallback = [] { FaderEffector::release(); };
    injector()->getInstance<ActorInjector>()->registerActor(player);
}

void SettingsWindowMediator::destroy() {
    // Ended first, so guarded callbacks that arrive during the teardown do not reach a
    // half-destroyed mediator.
    _life.end();
    // Connections go before the controllers whose signals they listen to.
    _musicMoved.reset();
    _ambientMoved.reset();
    _soundsMoved.reset();
    _languagePicked.reset();
    _versionTouch.reset();
    // Loops over the addresses of the members, so that reset empties the members themselves.
    // Sliders that makeSlider could not build are null and are skipped.
    for (auto* slider : {&_music, &_ambient, &_sounds})
        if (*slider) {
            (*slider)->destroy();
            slider->reset();
        }
    if (_languages) {
        _languages->destroy();
        _languages.reset();
    }
    BaseWindowMediator::destroy();
}

void AccountsWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_social, _ntfRestart);
    // Optional: without a server, connect still logs in but stops before the attachment.
    if (in.hasMapping<ServerAPI>()) in.fill(_server);
}

void AccountsWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &AccountsWindowMediator::btn_close_onClick);
    table.binding("btn_vk_connect_onClick", &AccountsWindowMediator::btn_vk_connect_onClick);
    table.binding("btn_fb_connect_onClick", &AccountsWindowMediator::btn_fb_connect_onClick);
    table.binding("btn_google_connect_onClick", &AccountsWindowMediator::btn_google_connect_onClick);
    // The three buttons share one handler, because logout takes no network name.
    table.binding("btn_vk_disconnect_onClick", &AccountsWindowMediator::disconnect);
    table.binding("btn_fb_disconnect_onClick", &AccountsWindowMediator::disconnect);
    table.binding("btn_google_disconnect_onClick", &AccountsWindowMediator::disconnect);
}

void AccountsWindowMediator::completed() {
    BaseWindowMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    const auto child = [&clip](const char* name) { return clip->getChildByName(name); };
    // The Google row is hidden whatever the connection state, and nothing below shows it again.
    for (const char* google : {"btn_google_connect", "btn_google_disconnect", "google_title"})
        if (DisplayObject* part = child(google)) part->setVisible(false);
    // Each row moves whole: its buttons and the network's name beside them.
    for (const char* row : {"btn_vk_connect", "btn_fb_connect", "btn_vk_disconnect", "btn_fb_disconnect",
                            "vk_title", "fb_title"})
        if (DisplayObject* part = child(row)) part->setY(part->y() - AccountsWindowView::ROW_SHIFT);
    const bool connected = _social->isConnected();
    // While connected, the network in use decides; otherwise the language does, with VK offered
    // for Russian and Facebook for the rest.
    const bool vk = connected
                        ? SocialController::getSocialNetwork() == SocialController::VK_MOBILE
                        : LocalizationController::currentLanguage() == LocalizationController::LANGUAGE_RU;
    const auto show = [&child](const char* name, bool visible) {
        if (DisplayObject* button = child(name)) button->setVisible(visible);
    };
    // The two flags leave one of these four buttons visible: not connected in Russian shows the VK
    // connect button, and connected through a network other than VK_MOBILE shows the Facebook
    // disconnect one.
    show("btn_vk_connect", !connected && vk);
    show("btn_fb_connect", !connected && !vk);
    show("btn_vk_disconnect", connected && vk);
    show("btn_fb_disconnect", connected && !vk);
    for (const char* name : {"btn_vk_connect", "btn_fb_connect", "btn_google_connect"})
        localise(dynamic_cast<UIButton*>(child(name)), "window_accounts/button/connect",
                 [](UIButton& button, const std::string& text) { button.setLabel(text); });
    showWindow();
}

// Logs in, then has the server change the attachment, and asks for a session restart once that has
// answered. Each step starts from the callback of the one before, so a login that does not call
// back changes nothing.
void AccountsWindowMediator::connect(const std::string& network) {
    // The window may be closed while the login runs. The callbacks therefore hold weak pointers
    // and no this, and give up quietly if the server or the notification is gone.
    const std::weak_ptr<ServerAPI> server = _server;
    const std::weak_ptr<NtfRestartUserSession> restart = _ntfRestart;
    _social->init(network, [server, restart] {
        const auto api = server.lock();
        if (!api) return;
        api->changeAttachment([restart] {
            if (const auto ntf = restart.lock()) ntf->dispatch();
        });
    });
}

void AccountsWindowMediator::btn_close_onClick(UIButton*) {
    closeWindow(SettingsWindowView::SOUND);
}

void AccountsWindowMediator::disconnect(UIButton*) {
    _social->logout();
}

}  // namespace game
