#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"

namespace game {

class AudioPlayer;
class CraftCharacterPanelView;
class CraftTopMenuView;
class CurrentScreen;
class NtfNoCraftsAvailable;
class UIButton;
class UIClip;
class UserHardCurrencyValue;
class UserSoftCurrencyValue;
class WindowsList;

// The top bar: the character's name, both currencies as they change, the bank's tabs
// behind the plus buttons, and the way back to the map, by the close button or once a
// result has been taken (NtfNoCraftsAvailable). The laboratory is left once, whichever
// comes first.
class CraftTopMenuMediator : public UIControlMediator {
public:
    static constexpr const char* CLICK_SOUND = "app:/common/sounds/sounds/Click.mp3";

    CraftTopMenuMediator();
    ~CraftTopMenuMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    // Back to the map: behind the black fade when screens wait in between, else behind
    // the splash.
    void closeLaboratory();
    bool closing() const { return _closing; }

protected:
    void completed() override;

private:
    void showValues();

    void btn_close_onClick(UIButton*);
    void button_plus_coins_onClick(UIButton*);
    void button_plus_green_onClick(UIButton*);

    std::shared_ptr<CraftTopMenuView> _view;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
    std::shared_ptr<UserHardCurrencyValue> _hard;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<NtfNoCraftsAvailable> _ntfNoCrafts;
    std::vector<platform::mvc::ScopedConnection> _listening;
    platform::mvc::ScopedConnection _noCrafts;
    bool _closing = false;
    platform::core::Liveness _life;
};

// The character panel: loads the laboratory character's own pack beside the panel's
// and shows its clip "character" in the panel.
class CraftCharacterPanelMediator : public UIControlMediator {
public:
    static constexpr const char* CHARACTER_ALIAS = "character";
    static constexpr const char* CHARACTER_CLIP = "character";

    CraftCharacterPanelMediator();
    ~CraftCharacterPanelMediator() override;

    void inject(platform::mvc::Injector& in);
    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

protected:
    void completed() override;

private:
    std::shared_ptr<CraftCharacterPanelView> _view;
    std::shared_ptr<UIClip> _character;
    std::string _source;
};

}  // namespace game
