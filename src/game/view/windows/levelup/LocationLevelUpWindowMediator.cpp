/*
 * Fills the window for a room's new skill level, then plays its stars in turn. As in the player's
 * level-up window, completed() prepares the content and animationLoaded() reveals it once; the
 * star chain follows after a delay, each star starting the next from its completion callback.
 * Callbacks that use the mediator are wrapped by _liveness, which destroy() ends. OK closes the
 * window and then sends the notification to close the room.
 */
#include "game/view/windows/levelup/LocationLevelUpWindowMediator.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/common/room/RoomGameModAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIPanel.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfCloseRoom.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/windows/levelup/LocationLevelUpItemView.h"
#include "game/view/windows/levelup/LocationLevelUpModeView.h"
#include "game/view/windows/levelup/LocationLevelUpWindowView.h"
#include "platform/core/Log.h"
#include "platform/display/Quad.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// The row's name read as a whole number; none for a name that is not one.
std::optional<int> levelOf(const AssetItem& row) {
    // A local copy keeps the characters alive for the pointers used in parsing.
    const std::string name = row.id().value_or("");
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name must be consumed: "12" gives 12, while "12a", an empty name, a leading space
    // or a number too large for int gives none.
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return value;
}

// A null list gives no names and null entries are skipped, but an entry without an id still adds
// an empty name.
std::vector<std::string> modeNames(const RoomGameModAssetList* modes) {
    std::vector<std::string> names;
    if (!modes) return names;
    for (const auto& mode : modes->list())
        if (mode) names.push_back(mode->id().value_or(""));
    return names;
}

// The first occurrence of `what` in `text` becomes `with`.
std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

// Collects the modes of the rows below the current level, then keeps those of the current level
// that are not among them, in their listed order and without duplicates. At level 3, with rows 1
// {a} and 2 {a, b} and current modes {a, b, c, c}, the result is {c}.
std::vector<std::string> LocationLevelUpWindowMediator::newModes(const PlayRoomProfile& room) {
    std::set<std::string> older;
    if (const auto levels = room.skillLevels()) {
        for (const auto& record : levels->list()) {
            const auto row = std::dynamic_pointer_cast<RoomSkillLevelAsset>(record);
            const auto level = row ? levelOf(*row) : std::nullopt;
            // Rows whose name is not a number are ignored, as is the current level itself;
            // counting that one would leave nothing new.
            if (!level || *level >= room.skillLevel()) continue;
            for (const std::string& name : modeNames(row->gameMode().get())) older.insert(name);
        }
    }
    std::vector<std::string> fresh;
    for (const std::string& name : modeNames(room.skillLevelGameMods().get()))
        if (!older.count(name) && std::find(fresh.begin(), fresh.end(), name) == fresh.end())
            fresh.push_back(name);
    return fresh;
}

// How far each filled slot moves right: two icons both move by 105, which keeps their spacing.
// None, or more than three, stay in place.
float LocationLevelUpWindowMediator::slotShift(size_t modes) {
    switch (modes) {
        case 1:
            return 160;
        case 2:
            return 105;
        case 3:
            return 52;
        default:
            return 0;
    }
}

// Stars below the current level are full, those above it empty, and the current one shows
// progress. At level 2 with 30 of 120 points, star 1 gets 1, star 2 gets 0.25 and star 3 gets 0.
double LocationLevelUpWindowMediator::starFill(int index, const PlayRoomProfile& room) {
    if (index < room.skillLevel()) return 1;
    if (index > room.skillLevel()) return 0;
    const int32_t needed = room.skillPointsMax();
    // Guards the division when no points are needed; the clamp then keeps points outside the range
    // from over- or underfilling the star.
    if (needed <= 0) return 0;
    return std::clamp(static_cast<double>(room.skillPoints()) / needed, 0.0, 1.0);
}

void LocationLevelUpWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _generateDrop, _closeRoom);
}

void LocationLevelUpWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_ok_onClick", &LocationLevelUpWindowMediator::btn_ok_onClick);
}

void LocationLevelUpWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto& room = _view->roomProfile();
    const auto row = room ? room->skillLevelAsset() : nullptr;
    // Set before anything else, since the drop panel, the reward item and animationLoaded() all
    // read it. A room without a row for its level counts as no reward.
    _rewardEnergy = row ? row->rewardEnergy() : 0;
    fillMessage();
    if (UIPanel* drop = _view->dropPanel()) drop->setVisible(_rewardEnergy > 0);
    if (UITextField* title = _view->dropTitle())
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(title->sharedSelf()),
            "window_location_level_up/reward_text/title");
    // The item is added even for a reward of zero; the panel hidden above keeps it out of sight.
    if (UIScrollArea* list = _view->dropList())
        list->addContainer(std::make_shared<LocationLevelUpItemView>(_rewardEnergy));
    fillModes();
    auto holder =
        std::make_shared<AnimatedWindowView>(ANIMATION, true, _liveness.guard([this] { animationLoaded(); }));
    // Without the panel the holder is never attached, so the opening is continued by hand.
    if (DisplayObjectContainer* animation = _view->animation()) {
        animation->addChild(holder);
    } else {
        platform::core::Log::error(
            "window_location_level_up: the pack has no \"animation\"; shown without it");
        animationLoaded();
    }
}

void LocationLevelUpWindowMediator::fillMessage() {
    UITextField* field = _view->newLvlTxt();
    const auto& room = _view->roomProfile();
    if (!field || !room) return;
    const std::string levelKey =
        "window_location_level_up/level_" + std::to_string(room->skillLevel()) + "/title";
    const std::string roomKey = "locations/" + room->roomName() + "/name";
    // The callback holds the field weakly and the keys by value and does not use the mediator, so
    // it may run after the window has gone.
    std::weak_ptr<DisplayObject> weak = field->sharedSelf();
    LocalizationController::addLocalizationReady(
        "window_location_level_up/new_lvl_message/title",
        [weak, levelKey, roomKey](const std::string& message) {
            const auto texts = LocalizationController::instance();
            const auto text = std::dynamic_pointer_cast<UITextField>(weak.lock());
            if (!text || !texts) return;
            // The words "level" and "location" in the message are placeholders. With the titles
            // "Novice" and "Garden", "level in location" becomes "Novice in Garden". The level
            // goes in first, and the second search runs over that result.
            text->setText(replaceFirst(replaceFirst(message, "level", texts->getString(levelKey)), "location",
                                       texts->getString(roomKey)));
        });
}

// Only the first slots of the panel take icons: a mode beyond them is left out.
void LocationLevelUpWindowMediator::fillModes() {
    const auto& room = _view->roomProfile();
    const std::vector<std::string> modes = room ? newModes(*room) : std::vector<std::string>{};
    // The shift depends on the number of new modes, including those that turn out to have no slot.
    const float shift = slotShift(modes.size());
    for (size_t i = 0; i < modes.size(); ++i) {
        // Slots are numbered from 1, the list from 0.
        DisplayObjectContainer* slot = _view->modeSlot(static_cast<int>(i) + 1);
        if (!slot) {
            platform::core::Log::warning("window_location_level_up: no slot for the new play mode \"" +
                                         modes[i] + "\"; it is not shown");
            continue;
        }
        slot->addChild(std::make_shared<LocationLevelUpModeView>(modes[i]));
        // Added to the slot's present position, so filling the same view twice would move it
        // twice.
        slot->setX(slot->x() + shift);
    }
    UITextField* title = _view->modesTitle();
    if (!title) return;
    // With no new modes the heading is hidden and its text is not requested.
    title->setVisible(!modes.empty());
    if (!modes.empty())
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(title->sharedSelf()),
            "window_location_level_up/mods/title");
}

void LocationLevelUpWindowMediator::animationLoaded() {
    if (_shown) return;
    _shown = true;
    // The drop is sent only for a positive reward, the same test that decides whether the drop
    // panel is visible.
    if (_rewardEnergy > 0) _generateDrop->dispatch(ENERGY, 1, ENERGY_LIFE_MS);
    // Hides the stars before the window is shown, so they are not seen as the pack draws them.
    startStars();
    _view->animationLoaded();
    showWindow();
    audioPlayer()->startPlayEffect(SOUND);
}

void LocationLevelUpWindowMediator::startStars() {
    for (int i = 1; i <= LocationLevelUpWindowView::STARS; ++i) {
        DisplayObjectContainer* slot = _view->starSlot(i);
        if (!slot) continue;
        // Both parts stay hidden until animateStar() reaches their slot, so the backgrounds also
        // appear one by one.
        for (const char* part : {"clip", "bg"})
            if (DisplayObject* child = slot->getChildByName(part)) child->setVisible(false);
    }
    TweenAnimationUtils::juggler().delayCall(_liveness.guard([this] { animateStar(1); }), STARS_DELAY_S);
}

// The star's "clip" shows through a mask that grows across it; then the star pops and the
// next one starts.
void LocationLevelUpWindowMediator::animateStar(int index) {
    // Ends the chain after the last star, or when the view no longer has its root clip.
    if (index > LocationLevelUpWindowView::STARS || !_view->rootClip()) return;
    DisplayObjectContainer* slot = _view->starSlot(index);
    DisplayObject* clip = slot ? slot->getChildByName("clip") : nullptr;
    // A star without a slot or a "clip" is passed over at once, so it does not stop those after
    // it.
    if (!clip) {
        animateStar(index + 1);
        return;
    }
    // Measured in the clip's own coordinates, which are also those used to place its mask.
    const auto bounds = clip->getBounds(clip);
    // At least 1 by 1, so an empty clip still gives a mask with a size.
    auto mask = std::make_shared<platform::display::Quad>(std::max(bounds.width, 1.0f),
                                                          std::max(bounds.height, 1.0f));
    mask->setPosition(bounds.x, bounds.y);
    // The mask is closed before the clip becomes visible; otherwise the full star would flash up
    // first.
    mask->setScaleX(0);
    clip->setMask(mask);
    clip->setVisible(true);
    if (DisplayObject* bg = slot->getChildByName("bg")) bg->setVisible(true);
    auto fill = std::make_shared<platform::display::Tween>(mask, STAR_FILL_S,
                                                           platform::display::Transitions::EASE_OUT);
    // The mask's left edge stays put while its width grows, so at 0.25 the left quarter of the
    // star is uncovered. A target of 0 leaves only the background, yet that star still takes its
    // turn and pops.
    fill->animate("scaleX", starFill(index, *_view->roomProfile()));
    const std::shared_ptr<DisplayObject> star = slot->sharedSelf();
    // The captured pointer keeps the slot alive until the pop. The next star hangs on the pop's
    // completion, not the fill's, so the stars do not overlap.
    fill->setOnComplete(_liveness.guard([this, star, index] {
        const auto pop = TweenAnimationUtils::bouble(star, STAR_POP_SCALE, STAR_POP_S);
        pop->setOnComplete(_liveness.guard([this, index] { animateStar(index + 1); }));
    }));
    TweenAnimationUtils::juggler().add(fill);
}

void LocationLevelUpWindowMediator::destroy() {
    // Ended before the base teardown, because the delayed call, the tweens and the animation
    // holder may still have callbacks pending.
    _liveness.end();
    _shown = true;
    BaseWindowMediator::destroy();
}

// Whatever the room's state, OK ends it.
void LocationLevelUpWindowMediator::btn_ok_onClick(UIButton*) {
    // Copied to a local so that no member is read after closeWindow(), which may lead to this
    // mediator's teardown.
    const auto closeRoom = _closeRoom;
    closeWindow(CLICK_SOUND);
    closeRoom->dispatch();
}

}  // namespace game
