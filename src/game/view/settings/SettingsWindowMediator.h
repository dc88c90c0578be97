#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"

namespace platform::runtime {
class UrlOpener;
}

namespace game {

class BuildSettings;
class DropDownListController;
class NtfRestartUserSession;
class ServerAPI;
class SettingsWindowView;
class SliderController;
class SocialController;
class UIButton;

// The settings window: each move of a slider sets and stores its channels' volume at
// once (the sounds slider both the effects and the looped sounds); a language picked from
// the drop-down is asked about in the confirm window, stored and followed by a hard
// restart when confirmed, put back when not; a tap on the version label hands the version
// window to the windows list and closes the settings, which that window waits for.
class SettingsWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* RESTART_TITLE = "window_settings_restart/window_title/title";
    static constexpr const char* RESTART_MESSAGE = "window_settings_restart/description/title";

    SettingsWindowMediator();
    ~SettingsWindowMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    SliderController* slider(const std::string& panel) const;
    DropDownListController* languages() const { return _languages.get(); }

protected:
    void completed() override;

private:
    std::unique_ptr<SliderController> makeSlider(const char* panel, double value,
                                                 std::function<void(double)> moved);
    void languagePicked(const std::string& name);
    void showLanguagePanels(const std::string& language);
    void onVersionTouch(platform::display::Event& event);
    void openPage(const std::string& url, const char* what);
    void btn_close_onClick(UIButton*);
    void btn_accounts_onClick(UIButton*);
    void btn_privacy_policy_onClick(UIButton*);
    void btn_vk_group_onClick(UIButton*);
    void btn_vk_games_onClick(UIButton*);
    void btn_fb_group_onClick(UIButton*);
    void btn_show_video_onClick(UIButton*);

    std::shared_ptr<SettingsWindowView> _view;
    std::shared_ptr<SocialController> _social;
    std::shared_ptr<BuildSettings> _settings;
    std::shared_ptr<platform::runtime::UrlOpener> _urlOpener;
    std::shared_ptr<std::function<void()>> _hardRestart;
    std::unique_ptr<SliderController> _music;
    std::unique_ptr<SliderController> _ambient;
    std::unique_ptr<SliderController> _sounds;
    std::unique_ptr<DropDownListController> _languages;
    platform::mvc::ScopedConnection _musicMoved;
    platform::mvc::ScopedConnection _ambientMoved;
    platform::mvc::ScopedConnection _soundsMoved;
    platform::mvc::ScopedConnection _languagePicked;
    platform::display::ScopedEventListener _versionTouch;
    bool _closing = false;
    platform::core::Liveness _life;
};

// The accounts window: the connect button of the player's network (VK in Russian, else
// Facebook) while none is connected, else the disconnect button of the connected one. A
// connect starts the social login, attaches the account on the game server and then
// leads to the restart notice; a disconnect logs out and restarts.
class AccountsWindowMediator : public BaseWindowMediator {
public:
    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void connect(const std::string& network);
    void btn_close_onClick(UIButton*);
    void btn_vk_connect_onClick(UIButton*) { connect("vk_mobile"); }
    void btn_fb_connect_onClick(UIButton*) { connect("fb_mobile"); }
    void btn_google_connect_onClick(UIButton*) {}
    void disconnect(UIButton*);

    std::shared_ptr<SocialController> _social;
    std::shared_ptr<ServerAPI> _server;
    std::shared_ptr<NtfRestartUserSession> _ntfRestart;
};

}  // namespace game
