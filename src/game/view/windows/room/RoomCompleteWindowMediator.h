#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"

namespace platform::core {
class Random;
}
namespace platform::display {
class DelayedCall;
class Tween;
}  // namespace platform::display

namespace game {

class Anomaly;
class Buffs;
class CasesList;
class FriendsController;
class GameEventsController;
class InventoryItemAsset;
class ItemWithInfoViget;
class ItemsController;
class ItemsFindController;
class NtfClearRoomEffects;
class NtfCloseRoom;
class NtfGenerateDropItem;
class NtfInventoryItemAssetAdded;
class NtfPlayRoomSkillLevelUp;
class NtfStartRoomCompleteCommand;
class OpenedRoom;
class PlayRoomScore;
class ResourceItem;
class RoomCompleteWindowView;
class RoomSkillLevelAsset;
class SocialBuffs;
class UIButton;

// The result window's work. Once its pack and the assistant's pack are in it runs the
// outcome once: the completion command (it opens the change-log case of the outcome and,
// for a won play, pays soft currency and experience); on a win the drops (the running
// events' items of this room, then the room's rewards, the level played's drops and an
// active anomaly's, rolled with the "rare_item_drop" buff and the "found" bonuses, and the
// item the player was sent here to find when nothing gave it) and the play's score added
// to the room's skill points; then it closes the change-log case. Every item added
// meanwhile gets an entry in the drop row, one per item name. When the wave animation is
// in it counts found of all, the rewards and the five stars up, brings the title in at the
// wave's frame 45, sends one experience and one cash pickup on a win and slides in, the
// assistant after it. Its OK (won) and continue (lost) buttons clear the room's effects,
// close the window and send the room back to the map, unless the room's skill level rose:
// then the level-up window that waits behind it closes the room.
class RoomCompleteWindowMediator : public BaseWindowMediator {
public:
    static constexpr double PICKUP_LIFE_MS = 500;
    static constexpr const char* FOUND_FORMAT = "%s %d / %d";
    static constexpr const char* CHARACTER_ALIAS = "character";
    static constexpr const char* HAZE = "app:/common/x1/movie_purple_haze.zip";
    static constexpr const char* WAVE = "app:/common/x1/window_room_complete_neonWave.zip";
    static constexpr const char* BUTTON_ANIMATION = "app:/common/x1/window_room_complete_button.zip";
    static constexpr const char* SCROLL_SOUND = "app:/common/sounds/sounds/ScrollList.mp3";
    static constexpr const char* POWERUP_STATISTIC = "powerup_statistic";
    static constexpr const char* BAD_DESTROY = "Bad Destroy RoomComplete";
    static constexpr int TITLE_FRAME = 45;
    static constexpr size_t VISIBLE_ENTRIES = 5;
    static constexpr double COUNT_S = 2;
    static constexpr double FIRST_STAR_S = 0.6;
    static constexpr double STAR_FILL_S = 0.35;
    static constexpr double STAR_POP_S = 0.03;
    static constexpr float STAR_POP_SCALE = 1.2f;
    static constexpr double TITLE_FADE_S = 0.35;
    static constexpr double SCROLL_S = 0.3;
    static constexpr double CHARACTER_SLIDE_S = 0.7;
    static constexpr double WIDE_ASPECT = 1.8;
    static constexpr float WIDE_CHARACTER_DROP = 50;
    static constexpr float WIDE_PANEL_SCALE = 0.8f;

    // The fill of star `index` (1 to 5) for a room at `level` with `points` of `maximum`:
    // full below the level, the share of the points at it (none when the level has no
    // maximum), empty above it.
    static double starFill(int index, int32_t level, int32_t points, int32_t maximum);
    // Where a panel at `position` goes on a wide screen, scaled by WIDE_PANEL_SCALE: the
    // stretch `top` to `bottom` (its title to its button, in its own coordinates) centred
    // on `middleY` of its parent, its horizontal middle `centreX` (its own) kept in place.
    // The bounds of a button in `space` without its animation container.
    static platform::display::Rect buttonFrame(platform::display::DisplayObject& button,
                                               platform::display::DisplayObject* space);
    static platform::display::Point widePanelPosition(platform::display::Point position, float centreX,
                                                      float top, float bottom, float middleY);

    void inject(platform::mvc::Injector& in);
    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    bool levelRose() const { return _levelRose; }

protected:
    void completed() override;

private:
    void runOutcome();
    void showPowerUps();
    void hookArrows();
    void placeDropRow();
    void giveDrops();
    void giveEventItems(const std::string& room);
    void itemAdded(const std::shared_ptr<InventoryItemAsset>& item, int count);
    void startAnimations();
    void waveLoaded(const std::shared_ptr<platform::display::DisplayObject>& wave);
    void watchWave(const std::shared_ptr<platform::display::DisplayObject>& wave);
    void showTitle();
    void countFound();
    void showCheck();
    void countRewards();
    void pulseIcons();
    void startStars();
    void animateStar(int index);
    void buttonAnimationLoaded();
    void placeCharacter();
    bool wideScreen() const;
    void placeWidePanel();
    void slideCharacterIn();
    void scrollRow(int direction);
    void keep(const std::shared_ptr<platform::display::Tween>& tween);
    void close();
    void btn_ok_onClick(UIButton*);
    void btn_continue_onClick(UIButton*);

    std::shared_ptr<RoomCompleteWindowView> _view;
    std::shared_ptr<NtfStartRoomCompleteCommand> _ntfStartComplete;
    std::shared_ptr<NtfPlayRoomSkillLevelUp> _ntfSkillLevelUp;
    std::shared_ptr<NtfClearRoomEffects> _ntfClearRoomEffects;
    std::shared_ptr<NtfCloseRoom> _ntfCloseRoom;
    std::shared_ptr<NtfGenerateDropItem> _ntfGenerateDrop;
    std::shared_ptr<NtfInventoryItemAssetAdded> _ntfItemAdded;
    std::shared_ptr<platform::core::Random> _random;
    // Not every context has them.
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<SocialBuffs> _socialBuffs;
    std::shared_ptr<Anomaly> _anomaly;
    std::shared_ptr<PlayRoomScore> _score;
    std::shared_ptr<CasesList> _casesList;
    std::shared_ptr<GameEventsController> _events;
    std::shared_ptr<ItemsFindController> _itemsFind;

    bool _success = false;
    bool _outcomeRun = false;
    bool _showing = false;
    bool _levelRose = false;
    bool _closing = false;
    int _nextStar = 1;
    // The owned count of the item the player was sent here to find, taken before the
    // drops; -1 when there is none or it has come.
    int32_t _guarantedCount = -1;
    std::shared_ptr<RoomSkillLevelAsset> _levelPlayed;
    int32_t _friendFound = 0;
    int32_t _friendMoney = 0;
    int32_t _friendExp = 0;
    int32_t _found = 0;
    int32_t _total = 0;
    std::shared_ptr<ResourceItem> _characterItem;
    std::shared_ptr<platform::display::DisplayObject> _character;
    std::vector<std::shared_ptr<ItemWithInfoViget>> _powerUpInfo;
    std::vector<std::shared_ptr<platform::display::Tween>> _tweens;
    std::shared_ptr<platform::display::DelayedCall> _firstStar;
    platform::mvc::ScopedConnection _onSkillLevelUp;
    platform::mvc::ScopedConnection _onItemAdded;
    platform::mvc::ScopedConnection _onPrev;
    platform::mvc::ScopedConnection _onNext;
    platform::display::ScopedEventListener _onScrollStart;
    platform::display::ScopedEventListener _onWaveFrame;
    platform::core::Liveness _liveness;
};

}  // namespace game
