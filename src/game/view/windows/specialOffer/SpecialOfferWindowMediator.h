#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObject;
class Tween;
class TouchEvent;
}  // namespace platform::display
namespace platform::runtime {
class EventLoop;
}

namespace game {

class CasesList;
class ItemsController;
class NtfAddInAppItem;
class NtfShowNextActiveOffer;
class ResourceItem;
class SocialController;
class SpecialOfferWindowView;
class UIButton;

// One showing of a running special offer: the offer's character and the animated scene,
// the chest's contents, the store price beside the crossed-out one, and the countdown.
// The buy button, the pillow and the scene's drawn pixels buy through the store; a tap
// elsewhere closes the window quietly; the close button closes it with the "closed" case
// and asks for the next offer. The credit of the offer's chest closes it.
class SpecialOfferWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* CHARACTER_ALIAS = "character";
    static constexpr const char* CHARACTER_CLIP = "character";
    static constexpr const char* ANIMATION = "app:/common/x1/special_offer.zip";
    static constexpr const char* WINDOW_CASE = "special_offer_window";
    static constexpr const char* TIMER_KEY = "window_special_offer/timer/text";
    static constexpr const char* BUY_KEY = "window_special_offer/btn_buy/label";
    static constexpr double TICK_MS = 1000;
    // A touch that strays farther than this from where it began is a drag, not a tap.
    static constexpr float TAP_DISTANCE = 20;

    // One step of the castle's cycle: a rest, then a turn to an absolute angle.
    struct CastleStep {
        double delay;
        double duration;
        double degrees;
    };
    static constexpr CastleStep CASTLE_CYCLE[] = {{1.5, 1, 120}, {1, 0.75, -45}, {0.7, 1.2, 90}, {4, 0.5, 0}};

    // The countdown's text: the title, four blanks and hours:minutes:seconds (zero once
    // the run is over).
    static std::string timerText(const std::string& title, double remainingMs);
    // The crossed-out price: the store's price text read as a decimal number (a decimal
    // comma and blanks between digit groups are read too) times the discount, written
    // plainly; none for a text that does not begin with a number.
    static std::optional<std::string> oldPrice(const std::string& price, double discount);

    // A character pack is loaded only from a plain relative path of the game ("app:/...")
    // or of the storage folder: no scheme besides "app:", no "..", no leading "/".
    static bool acceptedCharacterSource(const std::string& source);

    SpecialOfferWindowMediator();
    ~SpecialOfferWindowMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;
    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

protected:
    void completed() override;

private:
    static std::string localized(const std::string& key);
    void recordCase(const char* state) const;
    void fillContents();
    void fillPrices();
    void showTimer();
    void placeCharacter();
    void startCastle();
    void castleStep(size_t index);
    void onTouch(platform::display::TouchEvent& event);
    bool drawnAt(const std::string& picture, float globalX, float globalY) const;
    void buy();
    void close();

    void btn_buy_onClick(UIButton*);
    void btn_close_onClick(UIButton*);

    std::shared_ptr<SpecialOfferWindowView> _view;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<SocialController> _social;
    std::shared_ptr<NtfAddInAppItem> _addInAppItem;
    std::shared_ptr<NtfShowNextActiveOffer> _showNext;
    // Not every context has them.
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<CasesList> _cases;
    std::shared_ptr<ResourceItem> _characterItem;
    std::shared_ptr<platform::display::DisplayObject> _character;
    std::shared_ptr<platform::display::Tween> _castleTween;
    platform::display::ScopedEventListener _touches;
    platform::mvc::ScopedConnection _credited;
    uint64_t _timer = 0;
    bool _closing = false;
    platform::display::Point _touchStart{};
    bool _dragged = false;
    platform::core::Liveness _life;
};

}  // namespace game
