#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class ControlsInput;
}
namespace platform::core {
class Clock;
}
namespace platform::display {
class Sprite;
}

namespace game {

class AudioPlayer;
class FriendGlobalAsset;
class FriendsController;
class FriendsWindowView;
class ISearchable;
class ISocialProfile;
class NtfTutorialStepRequest;
class SearchController;
class SocialBuffs;
class SocialController;
struct SocialBuff;
class UIButton;
class WindowsList;

// Fills the friends window. The friends tab lists the game friends in the network's order;
// the guests tab the senders of the friend helps given since local midnight three days
// ago, each once and only those known as game friends; the invite tab the network's
// friends who may be invited and have no game data (on Facebook every friend). Three cards
// a page with "btn_prev"/"btn_next"; the search runs over the tab's whole list. Without
// game friends a connected player is offered the invite tab, a guest the accounts window.
class FriendsWindowMediator : public BaseWindowMediator {
public:
    static constexpr int32_t PAGE = 3;
    static constexpr int GUEST_DAYS = 3;
    static constexpr const char* BASE_TUTORIAL = "general_tutor";
    static constexpr const char* TAB_SOUND = "app:/common/sounds/sounds/TabClick.mp3";

    enum class Tab { Friends, Guests, Invite };

    // The senders of the buffs given at `sinceMs` or later, in buff order, each once, as
    // the known friends' records; unknown senders are left out.
    static std::vector<std::shared_ptr<FriendGlobalAsset>> guestsOf(
        const std::vector<std::shared_ptr<SocialBuff>>& buffs,
        const std::vector<std::shared_ptr<FriendGlobalAsset>>& known, int64_t sinceMs);
    // The profiles that may be invited: invitable, and on Facebook any, elsewhere only
    // those without game data.
    static std::vector<std::shared_ptr<ISocialProfile>> invitableOf(
        const std::vector<std::shared_ptr<ISocialProfile>>& profiles, bool facebook,
        const std::function<bool(const std::string&)>& hasGameData);

    FriendsWindowMediator();
    ~FriendsWindowMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    Tab tab() const { return _tab; }
    int32_t firstIndex() const { return _first; }

protected:
    void completed() override;

private:
    void fill(Tab tab);
    void switchTo(Tab tab);
    void showPage();
    void setPaging();
    void clearCards();
    void onSearch(const std::vector<std::shared_ptr<ISearchable>>& found);

    void btn_close_onClick(UIButton*);
    void btn_prev_onClick(UIButton*);
    void btn_next_onClick(UIButton*);
    void btn_friend_onClick(UIButton*);
    void btn_guest_onClick(UIButton*);
    void btn_invite_onClick(UIButton*);
    void btn_visit_onClick(UIButton*);
    void btn_connect_onClick(UIButton*);

    std::shared_ptr<FriendsWindowView> _view;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<SocialController> _social;
    std::shared_ptr<SocialBuffs> _socialBuffs;
    std::shared_ptr<NtfTutorialStepRequest> _ntfTutorialStepRequest;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<platform::controls::ControlsInput> _input;

    Tab _tab = Tab::Friends;
    // The tab's whole list, which the search runs over, and the list shown.
    std::shared_ptr<std::vector<std::shared_ptr<ISearchable>>> _full;
    std::vector<std::shared_ptr<ISearchable>> _shown;
    int32_t _first = 0;
    std::shared_ptr<platform::display::Sprite> _cards;
    std::shared_ptr<SearchController> _search;
    platform::mvc::ScopedConnection _searched;
    std::vector<platform::mvc::ScopedConnection> _panelButtons;
};

}  // namespace game
