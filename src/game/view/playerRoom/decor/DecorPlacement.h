#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/utils/extensions/actor/IActor.h"
#include "platform/core/Liveness.h"
#include "platform/core/Value.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObjectContainer;
class TouchEvent;
}  // namespace platform::display

namespace game {

class Decor;
class DecorView;
class NtfConditionTargetCLicked;
class NtfDecorSelected;
class NtfDecorSkinReady;
class NtfDecorUpgradeComplete;
class NtfDecorUpgradeDismissed;
class NtfDecorUpgradeStarted;
class NtfSendGlobalTutorPoint;
class NtfShowTutorItem;
class NtfTutorPointerRequest;
class ScreenSize;
class TutorialController;
class WindowsList;

// One unlocked piece in its placement panel of the apartment: it shows the skin of the
// piece's shown level (the level being built while an upgrade runs), swaps it with a fade
// whenever the piece starts, drops or completes an upgrade or another level is chosen,
// opens the piece's window when the panel is tapped (taps are ignored while a skin is
// being swapped), and answers the tutorial's pointer on the piece.
//
// A piece with nothing to show (level 0 without a zero level), and one whose name cannot
// name a skin pack, report themselves ready at once so that the room does not wait.
class DecorPlacement final : public IActor {
public:
    static constexpr const char* TUTOR_PREFIX = "player_room#";

    // A tutorial tap area in design units.
    struct Area {
        float left, top, right, bottom;
    };
    // The area of the two pieces the tutorial points at; none for the others. The
    // armchair's reaches down to the view port's bottom.
    static std::optional<Area> tutorArea(const std::string& piece, float viewportHeight);
    // Whether the piece has a picture at that level (above 0, or a zero level).
    static bool hasSkinAt(const Decor& decor, int32_t level);
    // The level whose skin shows on entering: the level being built while an upgrade
    // runs, else the chosen one, else the reached one; none when there is nothing to show.
    static std::optional<int32_t> skinLevel(const Decor& decor);

    DecorPlacement(std::shared_ptr<Decor> decor,
                   std::shared_ptr<platform::display::DisplayObjectContainer> panel);
    ~DecorPlacement() override;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    const std::shared_ptr<Decor>& decor() const { return _decor; }
    const std::shared_ptr<DecorView>& skin() const { return _skin; }
    std::string tutorTargetId() const;

private:
    std::string pieceName() const;
    bool mine(const std::shared_ptr<Decor>& decor) const;
    std::shared_ptr<DecorView> makeSkin(int32_t level, bool fadeIn, std::function<void()> then);
    void replaceSkin(int32_t level, std::function<void()> then = {});
    void addSkin(int32_t level, std::function<void()> then);
    void listenTaps(bool on);
    void onTouch(platform::display::TouchEvent& event);
    void tapped();
    // The piece's window for a tap: the level choice, its upgrade or its next level.
    void openPieceWindow();
    void openCompleteWindow();
    void onPointerRequest(const platform::core::Value& ids);
    void onGlobalPoint(const platform::display::Point& point);
    std::shared_ptr<TutorialController> tutorials() const;

    std::shared_ptr<Decor> _decor;
    std::shared_ptr<platform::display::DisplayObjectContainer> _panel;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<NtfDecorSkinReady> _ntfSkinReady;
    std::shared_ptr<NtfDecorSelected> _ntfSelected;
    std::shared_ptr<NtfDecorUpgradeStarted> _ntfStarted;
    std::shared_ptr<NtfDecorUpgradeDismissed> _ntfDismissed;
    std::shared_ptr<NtfDecorUpgradeComplete> _ntfComplete;
    std::shared_ptr<NtfTutorPointerRequest> _ntfPointerRequest;
    std::shared_ptr<NtfSendGlobalTutorPoint> _ntfGlobalPoint;
    std::shared_ptr<NtfShowTutorItem> _ntfShowTutorItem;
    std::shared_ptr<NtfConditionTargetCLicked> _ntfTargetClicked;

    std::shared_ptr<DecorView> _skin;
    std::optional<Area> _tutorArea;
    platform::display::ScopedEventListener _touch;
    platform::mvc::ScopedConnection _selected;
    platform::mvc::ScopedConnection _started;
    platform::mvc::ScopedConnection _dismissed;
    platform::mvc::ScopedConnection _complete;
    platform::mvc::ScopedConnection _pointerRequest;
    platform::mvc::ScopedConnection _globalPoint;
    platform::core::Liveness _life;
};

}  // namespace game
