#pragma once

#include <array>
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
class CasesList;
class CharacterAsset;
class NtfCharacterReady;
class RateUsWindowView;
class UIButton;
class UICharactersPanel;
class UIClip;

// The rate-us window: the player character left and a second story character right (the
// build's character ids), the background animation, and five stars. The window slides in
// once both characters are in. Four or five stars open the game's store page and close
// the window; three or fewer turn it into a support offer with the sad player character,
// whose button opens the publisher's feedback page. Every event is one "rate_us_statistic"
// case.
class RateUsWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* ANIMATION = "app:/common/x1/movie_purple_haze.zip";
    static constexpr float ANIMATION_SCALE = 0.55f;
    static constexpr const char* FEEDBACK_PATH = "/feedback/lumbrix/";
    static constexpr const char* OPENED = "rate_us_window_opened";
    static constexpr const char* STARS = "rate_us_window_stars";
    static constexpr const char* SUPPORT = "rate_us_window_support";
    static constexpr const char* CLOSED = "rate_us_window_closed";

    // The feedback page of the publisher's site for the game language.
    static std::string feedbackUrl(const std::string& site, const std::string& language);

    RateUsWindowMediator();
    ~RateUsWindowMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void addCharacter(UICharactersPanel* panel, const std::string& id,
                      std::shared_ptr<CharacterAsset>& shown);
    void removeCharacter(UICharactersPanel* panel, std::shared_ptr<CharacterAsset>& shown);
    void onCharacterReady(const std::shared_ptr<UIClip>& clip);
    void animationLoaded();
    void fillStars(int upTo);
    void onStarTouch(int number, platform::display::Event& event);
    void rated(int stars);
    void openStore();
    void showSupport();
    void btn_support_onClick(UIButton*);
    void btn_close_onClick(UIButton*);
    void closeRated();
    static void statistic(const std::string& type, int stars = 0);

    std::shared_ptr<RateUsWindowView> _view;
    std::shared_ptr<NtfCharacterReady> _ntfCharacterReady;
    std::shared_ptr<CasesList> _casesList;
    std::shared_ptr<BuildSettings> _settings;
    std::shared_ptr<platform::runtime::UrlOpener> _urlOpener;
    std::shared_ptr<CharacterAsset> _left;
    std::shared_ptr<CharacterAsset> _right;
    bool _ready = false;
    bool _shown = false;
    bool _closing = false;
    std::array<platform::display::ScopedEventListener, 5> _starTouches;
    platform::mvc::ScopedConnection _characterReady;
    platform::core::Liveness _life;
};

}  // namespace game
