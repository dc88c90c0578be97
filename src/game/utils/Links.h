/*
 * Gathers asset addresses as string constants, so views refer to a pack by constant instead of
 * repeating its path. The prefix decides where a file is sought: the application's own files or
 * the data root. Most entries are complete addresses, but the arrow packs still need their scale
 * filled in and the decor skin entry needs an id and an extension. Being inline, each constant is
 * a single object shared by the translation units that include the header.
 */
#pragma once

#include <string>

namespace game {

// The fixed asset addresses of the views. An address that begins with "app:/" names a
// file of the installed application; any other is relative to the environment's data
// root. Addresses are templates: the asset address expands "{=$scale_factor}" to the
// environment's scale factor.
class Links {
public:
    // UI packs and animations shipped in the application's scale-1 folder.
    // WINDOW_ROOM_TIME_END shows the same pack as WINDOW_ROOM_COMPLETE.
    static inline const std::string SPLASH_SCREENS = "app:/common/x1/splash.zip";
    // The "x1" in this group is literal text, not a template, so the environment's scale factor
    // does not change which pack is named.
    static inline const std::string POWERUP_ANIM = "app:/common/x1/powerup.zip";
    // The zoom tutorial has two separate packs, this one and the "min" one below; replacing one
    // file leaves the other as it was.
    static inline const std::string TUTOR_ZOOM = "app:/common/x1/tutor_zoom.zip";
    static inline const std::string TUTOR_ZOOM_MIN = "app:/common/x1/tutor_zoom_min.zip";
    static inline const std::string CONTROL_MAP_UI = "app:/common/x1/control_map_ui.zip";
    // Three dialog packs exist side by side: this control, the dialog window below and the phone
    // dialog further down.
    static inline const std::string CONTROL_DIALOG = "app:/common/x1/control_dialog.zip";
    static inline const std::string WINDOW_DIALOG = "app:/common/x1/window_dialog.zip";
    static inline const std::string CONTROL_VIDEO = "app:/common/x1/control_video.zip";
    static inline const std::string CONTROL_PUZZLE_SCREEN = "app:/common/x1/control_puzzle_screen.zip";
    // The file name ends in "bay" while the constant says BUY. The string must match the file's
    // name exactly, so change both together or neither.
    static inline const std::string CONTROL_PUZZLE_BUY = "app:/common/x1/control_puzzle_screen_bay.zip";
    static inline const std::string CONTROL_ROOM_UI = "app:/common/x1/control_room_ui.zip";
    // The file is control_craft.zip, without the "ui" that the map and room controls have in their
    // file names.
    static inline const std::string CONTROL_CRAFT_UI = "app:/common/x1/control_craft.zip";
    static inline const std::string CRAFT_SLOT_ANIMATION = "app:/common/x1/craft_slot.zip";
    static inline const std::string CONTROL_HINTER = "app:/common/x1/control_hinter.zip";
    // Despite the CONTROL prefix this names a window pack, window_visit_friend.zip; search by file
    // name as well as by constant when replacing art.
    static inline const std::string CONTROL_FRIEND_MAP = "app:/common/x1/window_visit_friend.zip";
    static inline const std::string HELP_PUZZLE = "app:/common/x1/help_puzzle.zip";
    static inline const std::string LOCA_PINS = "app:/common/x1/loca_pins.zip";
    // The green and purple pin lights are packs of their own, apart from the pins in
    // loca_pins.zip.
    static inline const std::string LOCA_PIN_GREEN_ANIMATION = "app:/common/x1/pin_green_light.zip";
    static inline const std::string LOCA_PIN_PURPLE_ANIMATION = "app:/common/x1/pin_purple_light.zip";
    static inline const std::string MOVIE_PURPLE_HAZE = "app:/common/x1/movie_purple_haze.zip";
    // This is the panel's pack, special_offer_panel.zip; the offer window and its animation have
    // separate entries below.
    static inline const std::string SPECIAL_OFFER_ANIMATION = "app:/common/x1/special_offer_panel.zip";
    static inline const std::string PROFIT_PANEL_ANIMATION = "app:/common/x1/profit_panel.zip";
    static inline const std::string NOVELTY_PANEL_ANIMATION = "app:/common/x1/novelty_panel.zip";
    static inline const std::string ENTER_BUTTON_ANIMATION = "app:/common/x1/enter_button.zip";
    static inline const std::string QUEST_BUTTON_ANIMATION = "app:/common/x1/quest_button.zip";
    static inline const std::string DECOR_CLOCK = "app:/common/x1/decor_clock.zip";
    // The player room's pack ships with the application, while its background, PLAYER_ROOM_BACK,
    // lies under the data root, so the two are found by different routes.
    static inline const std::string PLAYER_ROOM = "app:/common/x1/player_room.zip";
    // The pack is named for comfort, not for the player room: window_comfort_info.zip.
    static inline const std::string PLAYER_ROOM_INFO = "app:/common/x1/window_comfort_info.zip";
    static inline const std::string WINDOW_DECOR = "app:/common/x1/window_decor.zip";
    static inline const std::string WINDOW_DECOR_LIST = "app:/common/x1/window_decor_list.zip";
    static inline const std::string WINDOW_DECOR_COMPLETE = "app:/common/x1/window_decor_complete.zip";
    // The upgrade window and its "max" variant below are two packs, so a change to their common
    // look has to be made in both.
    static inline const std::string WINDOW_DECOR_UPGRADE = "app:/common/x1/window_decor_upgrade.zip";
    static inline const std::string WINDOW_DECOR_UPGRADE_MAX = "app:/common/x1/window_decor_upgrade_max.zip";
    static inline const std::string WINDOW_CASE_DONE = "app:/common/x1/window_case_done.zip";
    static inline const std::string WINDOW_CHECK_CONNECT = "app:/common/x1/window_check_connect.zip";
    static inline const std::string WINDOW_PHONE_DIALOG = "app:/common/x1/window_phone_dialog.zip";
    // The completion window is spread over three packs: this one, the neon wave and the button.
    // WINDOW_ROOM_TIME_END repeats this address as its own literal, so a renamed file must be
    // changed in both places.
    static inline const std::string WINDOW_ROOM_COMPLETE = "app:/common/x1/window_room_complete.zip";
    // The capital W in "neonWave" is part of the file name and matters wherever file names are
    // case-sensitive.
    static inline const std::string WINDOW_ROOM_COMPLETE_NEON =
        "app:/common/x1/window_room_complete_neonWave.zip";
    static inline const std::string WINDOW_ROOM_COMPLETE_BUTTON =
        "app:/common/x1/window_room_complete_button.zip";
    static inline const std::string WINDOW_ROOM_TIME_END = "app:/common/x1/window_room_complete.zip";
    static inline const std::string WINDOW_VERSION_INFO = "app:/common/x1/window_version_info.zip";
    static inline const std::string WINDOW_INFO = "app:/common/x1/window_info.zip";
    // From here WINDOWS_ and WINDOW_ prefixes are mixed; the difference says nothing about the
    // address, since both lead to the same scale-1 folder.
    static inline const std::string WINDOWS_ACCEPT_TRANSACTION = "app:/common/x1/window_accept.zip";
    static inline const std::string WINDOWS_PUZZLES = "app:/common/x1/window_puzzle.zip";
    // The level-up window keeps its button in a pack of its own, as the room completion window
    // does.
    static inline const std::string WINDOWS_LEVEL_UP = "app:/common/x1/window_level_up.zip";
    static inline const std::string WINDOWS_LEVEL_UP_BUTTON = "app:/common/x1/window_level_up_button.zip";
    static inline const std::string WINDOWS_LOCATION_LEVEL_UP = "app:/common/x1/window_location_level_up.zip";
    static inline const std::string WINDOWS_AD_REWARD = "app:/common/x1/window_ad_reward.zip";
    static inline const std::string WINDOWS_MARATHON = "app:/common/x1/window_marathon.zip";
    // Holds the same address as WINDOW_SPECIAL_OFFER below. They are separate strings, so a new
    // path must be written into both, and code that compares addresses sees them as equal.
    static inline const std::string WINDOWS_SPECIAL_OFFER = "app:/common/x1/window_special_offer.zip";
    static inline const std::string MARATHON_BUTTON = "app:/common/x1/marathon_button.zip";
    static inline const std::string WINDOWS_BANK = "app:/common/x1/window_bank.zip";
    static inline const std::string WINDOW_SPECIAL_OFFER = "app:/common/x1/window_special_offer.zip";
    // The animation is special_offer.zip, a different file from both the window's pack and the
    // panel's.
    static inline const std::string WINDOW_SPECIAL_OFFER_ANIM = "app:/common/x1/special_offer.zip";
    static inline const std::string WINDOWS_RATE_US = "app:/common/x1/window_rate_us.zip";
    static inline const std::string WINDOWS_QUEST = "app:/common/x1/window_quest.zip";
    // The exclamation mark and the done icon are packs apart from the quest window's, so they can
    // be named without it.
    static inline const std::string QUEST_EXCLAMATION = "app:/common/x1/exclamation.zip";
    static inline const std::string QUEST_DONE_ICON = "app:/common/x1/quest_done_icon.zip";
    static inline const std::string WINDOWS_SETTINGS = "app:/common/x1/window_settings.zip";
    static inline const std::string WINDOWS_ACCOUNTS = "app:/common/x1/window_accounts.zip";
    static inline const std::string WINDOWS_CHEST = "app:/common/x1/window_chest.zip";
    // Not the pack of WINDOW_ROOM_TIME_END, which shares the room completion art; this one is
    // window_time_over.zip, with its clock animation in the next entry.
    static inline const std::string WINDOWS_TIME_OVER = "app:/common/x1/window_time_over.zip";
    static inline const std::string TIME_OVER_CLOCK_ANIM = "app:/common/x1/time_over_clock.zip";
    static inline const std::string WINDOWS_SNETCHEN = "app:/common/x1/window_snetchen.zip";
    // One pack, window_find_buy.zip, carries both words in its name, though the constant mentions
    // only finding.
    static inline const std::string WINDOWS_FIND_ITEM = "app:/common/x1/window_find_buy.zip";
    static inline const std::string WINDOWS_COLLECTION_INFO = "app:/common/x1/window_collection_info.zip";
    static inline const std::string COLLECTION_INDICATOR = "app:/common/x1/collection_indicator.zip";
    static inline const std::string WINDOWS_FOOD_SHOP = "app:/common/x1/window_food_shop.zip";
    static inline const std::string WINDOWS_BUY_POWER_UP = "app:/common/x1/window_buy_powerups.zip";
    static inline const std::string WINDOWS_ENTER_HOG = "app:/common/x1/window_enter_hog.zip";
    static inline const std::string WINDOWS_LOCKED_HOG = "app:/common/x1/window_locked_hog.zip";
    static inline const std::string WINDOW_LOCA_UNLOCKED = "app:/common/x1/window_location_unlocked.zip";
    static inline const std::string WINDOWS_ANOMALY = "app:/common/x1/window_anomaly.zip";
    static inline const std::string WINDOWS_STORE = "app:/common/x1/window_store.zip";
    static inline const std::string WINDOW_COLLECTIONS = "app:/common/x1/window_collections.zip";
    // The animation belongs to collections_button.zip, not to the collections window's pack above.
    static inline const std::string COLLECTIONS_ANIM = "app:/common/x1/collections_button.zip";
    static inline const std::string COLLECTION_PROGRESS = "app:/common/x1/window_collection_progress.zip";
    static inline const std::string WINDOW_FRIENDS = "app:/common/x1/window_friends.zip";
    static inline const std::string WINDOW_GIFTS = "app:/common/x1/window_gifts.zip";
    static inline const std::string WINDOW_CONFIRM = "app:/common/x1/window_confirm.zip";
    static inline const std::string WINDOW_VISIT_REWARD = "app:/common/x1/window_visit_reward.zip";
    // The word order differs from the constant: the file is window_friends_select.zip.
    static inline const std::string WINDOW_SELECT_FRIENDS = "app:/common/x1/window_friends_select.zip";
    static inline const std::string WINDOW_COLLECTION_COMPLETE =
        "app:/common/x1/window_collection_complete.zip";
    static inline const std::string WINDOW_WAITING_STORE = "app:/common/x1/window_waiting_store.zip";
    // The load circle is separate from the waiting store pack above it, although both have a
    // window file name.
    static inline const std::string LOAD_CIRCLE = "app:/common/x1/window_load_circle.zip";
    static inline const std::string WINDOW_EVENT = "app:/common/x1/window_event.zip";
    // The constant's spelling differs from the file's, interface_elems.zip; only the string has to
    // match the file.
    static inline const std::string ENTERFACE_ELEMS = "app:/common/x1/interface_elems.zip";

    // Packs drawn for the screen's scale.
    static inline const std::string ARROW = "app:/common/x{=$scale_factor}/arrow_yellow.zip";
    // As for the yellow arrow, the placeholder must be expanded before the file is opened: a scale
    // factor of 2 gives "app:/common/x2/arrow_blue.zip". A pack is therefore needed in the folder
    // of each scale factor in use.
    static inline const std::string ARROW_BLUE = "app:/common/x{=$scale_factor}/arrow_blue.zip";

    // Other files of the application.
    static inline const std::string LASER_CROSS = "app:/common/cross.png";
    // A single picture outside the scale folders, so one file serves at any scale factor.
    static inline const std::string UNKNOW_ITEM = "app:/common/items/unknow_item.png";
    // The music themes are plain mp3 files with mixed-case names, which must be kept exactly.
    static inline const std::string SOUND_MAIN_THEME = "app:/common/sounds/music_theme/MainTheme.mp3";
    static inline const std::string SOUND_MAP_THEME = "app:/common/sounds/music_theme/MapTheme.mp3";
    static inline const std::string SOUND_NEWSPAPER_THEME =
        "app:/common/sounds/music_theme/NewspaperTheme.mp3";

    // Downloaded content, under the data root.
    static inline const std::string PLAYER_ROOM_BACK = "common/x1/player_room_back.zip";
    // The decor skin's id and ".zip" follow.
    static inline const std::string DECOR_SKINS = "decor/decor_skins/decor_item_";
    // Without the "app:/" prefix these icons are sought under the data root. Adding the prefix
    // would point to the application's own files instead.
    static inline const std::string PRIV_PUZZLE = "common/icons/puzzles.png";
    // The capital H is in the file name too, unlike the lower-case names of the two icons around
    // it.
    static inline const std::string PRIV_Hexagons = "common/icons/Hexagons.png";
    static inline const std::string PRIV_COLLECTION = "common/icons/collections.png";
    // The minigame packs sit in their own folder with no scale part, and both are relative to the
    // data root.
    static inline const std::string MINIGAME_PAIR = "common/minigames/minigame_pair_ui.zip";
    static inline const std::string MINIGAME_HEXAGON_BACK = "common/minigames/minigame_hexagon_back.zip";
    // The folder is spelled "awatars" in the address, and the picture is a jpg, unlike the png
    // icons above.
    static inline const std::string USER_DEFAULT_AVATAR = "common/awatars/default_img.jpg";
};

}  // namespace game
