/*
 * Gives the change-log case types their texts, so that code which opens a case and code which ends
 * it use the same spelling. A StatisticsEvent takes one of these as its type, and
 * Statistics::endCase must be given the type of the innermost open case. The text, not the
 * constant's name, travels in the event, so changing a text changes what the log carries. The
 * constants are plain strings, and a feature may also pass a text of its own.
 */
#pragma once

namespace game {

// The types of change-log cases. They double as the analytics vocabulary: every
// player action that changes progress is one of these. ("special_offer_window",
// "smartphone_open" and "smartphone_close" are sent as plain texts by their features.)
class StatisticsEventType {
public:
    static constexpr const char* INTRO_VIDEO_STARTED = "intro_video_started";
    static constexpr const char* INTRO_VIDEO_WATCHED = "intro_video_watched";
    static constexpr const char* INTRO_VIDEO_DISABLED = "intro_video_disabled";
    // DataTableType::initByDefaultValues opens this case around its column writes. A record that
    // sends no statistics gets its defaults without it.
    static constexpr const char* INIT_DEFAULT_VALUES = "init_default_values";
    static constexpr const char* PROFILE_INIT = "profile_init";
    static constexpr const char* TIMER_START_CHANGED = "timer_start_changed";
    // The texts ending in "append_health" differ by their first word, so the source of the health
    // stays readable in the log.
    static constexpr const char* TIMER_APPEND_HEALTH = "timer_append_health";
    static constexpr const char* FOCUS_APPEND_HEALTH = "focus_append_health";
    static constexpr const char* OFFLINE_APPEND_HEALTH = "offline_append_health";
    static constexpr const char* LEVEL_UP = "level_up";
    static constexpr const char* WISH_ADDED = "wish_added";
    static constexpr const char* WISH_REMOVED = "wish_removed";
    static constexpr const char* ITEM_BUYED = "item_buyed";
    static constexpr const char* ITEM_USED = "item_used";
    static constexpr const char* ITEM_TAKED = "item_taked";
    // A Statistics::Case closes with its scope, so an activity that outlasts a call is logged as
    // two short cases, one at its start and one at its end.
    static constexpr const char* ITEM_TIMER_STARTED = "item_timer_started";
    static constexpr const char* ITEM_TIMER_COMPLETED = "item_timer_completed";
    // The word "case" in this text and the next three means the game's case, as in the table
    // "case", not a change-log case.
    static constexpr const char* UNLOCK_CASE_ON_STAT = "unlock_case_on_stat";
    static constexpr const char* UNLOCK_CASE_ON_CASE = "unlock_case_on_case";
    static constexpr const char* ACTIVATE_CASE = "activate_case";
    static constexpr const char* ADD_CASE_PROGRESS = "add_case_progress";
    static constexpr const char* DIALOG_STARTED = "dialog_started";
    static constexpr const char* DIALOG_COMPLETED = "dialog_completed";
    // Kept apart from "dialog_completed", as the two kinds of dialog also have separate tables,
    // "contact_dialog" and "dialog".
    static constexpr const char* PHONE_DIALOG_COMPLETED = "phone_dialog_completed";
    static constexpr const char* BUFF_ADDED = "buff_added";
    static constexpr const char* BUFF_REMOVED = "buff_removed";
    // Room buffs have their own texts here and their own table, "room_buff", beside the table
    // "buff".
    static constexpr const char* ROOM_BUFF_CLEAR = "room_buff_clear";
    static constexpr const char* ROOM_BUFF_VISITED = "room_buff_visited";
    static constexpr const char* COLLECTION_COLLECTED = "collection_collected";
    static constexpr const char* PUZZLE_COLLECTED = "puzzle_collected";
    static constexpr const char* PUZZLE_UNLOCKED = "puzzle_unlocked";
    static constexpr const char* LOCATION_UNLOCED_REWARD = "location_unloced_reward";
    static constexpr const char* ROOM_AD_CONTINUE = "room_ad_continue";
    static constexpr const char* ROOM_PAID = "room_paid";
    static constexpr const char* ROOM_COMPLETE = "room_complete";
    static constexpr const char* ROOM_FAIL = "room_fail";
    static constexpr const char* ROOM_OPEN = "room_open";
    static constexpr const char* ANOMALY_EXILE = "anomaly_exile";
    static constexpr const char* ANOMALY_SUMMON = "anomaly_summon";
    static constexpr const char* LOCATION_PIN_PRESSED = "location_pin_pressed";
    static constexpr const char* TASK_STARTED = "task_started";
    static constexpr const char* TASK_COMPLETED = "task_completed";
    static constexpr const char* TASK_RESETED = "task_reseted";
    static constexpr const char* TUTORIAL_STEP_FINISHED = "tutorial_step_finished";
    static constexpr const char* TUTOR_REGISTERED = "tutor_registered";
    static constexpr const char* TUTOR_UPDATE = "tutor_update";
    static constexpr const char* TUTOR_COMPLETED = "tutor_completed";
    static constexpr const char* TUTOR_DIALOG_SHOW = "tutor_dialog_show";
    static constexpr const char* TUTOR_DIALOG_HIDE = "tutor_dialog_hide";
    // The text does not tell a row of "quest" from one of "side_quest". The table name in the
    // logged actions does.
    static constexpr const char* QUEST_START = "quest_start";
    static constexpr const char* QUEST_COMPLETE = "quest_complete";
    static constexpr const char* QUEST_REJECT = "quest_reject";
    static constexpr const char* DAILY_QUEST_TIMER = "daily_quest_timer";
    static constexpr const char* RESTART_REPEATED_QUEST = "restart_repeated_quest";
    // A speed-up by ad has a text of its own, apart from "research_speed_up".
    static constexpr const char* RESEARCH_AD_SPEED_UP = "research_ad_speed_up";
    static constexpr const char* RESEARCH_STARTED = "research_started";
    static constexpr const char* RESEARCH_COMPLETED = "research_completed";
    static constexpr const char* RESEARCH_SPEED_UP = "research_speed_up";
    // The table is spelled "snatchen" in DataTableType. The two texts are separate keys, so
    // neither can stand in for the other.
    static constexpr const char* SNETCHEN_EXCHANGE = "snetchen_exchange";
    static constexpr const char* GIFT_SENT = "gift_sent";
    // This is the type of a case. The "gift" named in StatisticsAction is the type of an action
    // logged inside a case.
    static constexpr const char* GIFT_CHARGE = "gift_charge";
    static constexpr const char* FRIENDS_ROOM_VISITED = "friends_room_visited";
    static constexpr const char* FRIENDS_ROOM_INTERACT = "friends_room_interact";
    static constexpr const char* DECOR_UPGRAGE_STARTED = "decor_upgrage_started";
    // Three speed-up texts for decor keep the ad, the plain and the tutorial variants distinct in
    // the log.
    static constexpr const char* DECOR_AD_SPEED_UP = "decor_ad_speed_up";
    static constexpr const char* DECOR_SPEED_UP = "decor_speed_up";
    static constexpr const char* DECOR_TUTORIAL_SPEED_UP = "decor_tutorial_speed_up";
    static constexpr const char* DECOR_UPGRADE_COMPLETED = "decor_upgrade_completed";
    static constexpr const char* DECOR_UPGRADE_DISMISSED = "decor_upgrade_dismissed";
    static constexpr const char* PURCHASE_CHARGE = "purchase_charge";
    static constexpr const char* OFFER_BUYED = "offer_buyed";
    static constexpr const char* SOFT_BUYED = "soft_buyed";
    static constexpr const char* TUTOR_GIFT_COINS = "tutor_gift_coins";
    // "Event" here is a game event, as in the table "game_event", not a StatisticsEvent.
    static constexpr const char* EVENT_STARTED = "event_started";
    static constexpr const char* EVENT_COMPLETED = "event_completed";
    static constexpr const char* EVENT_RESTARTED = "event_restarted";
    static constexpr const char* SPECIAL_OFFER_BUYED = "special_offer_buyed";
    static constexpr const char* SPECIAL_OFFER_STARTED = "special_offer_started";
    static constexpr const char* SPECIAL_OFFER_ENDED = "special_offer_ended";
    static constexpr const char* SPECIAL_OFFER_RESETED = "special_offer_reseted";
    static constexpr const char* MARATHON_SPEED_UP = "marathon_speed_up";
    static constexpr const char* MARATHON_TAKE_REWARD = "marathon_take_reward";
    static constexpr const char* MARATHON_RESET = "marathon_reset";
    static constexpr const char* AD_REWARD = "ad_reward";
    static constexpr const char* AD_ENERGY = "ad_energy";
    static constexpr const char* CLAIM_CHARGE = "claim_charge";
    // The one text here with spaces. The others are the constant's name in lower case, so do not
    // derive a text from a name.
    static constexpr const char* START_VIDEO_FINISHED = "start video finished";
    static constexpr const char* OPEN_EXISTING_ASSET = "open_existing_asset";
    static constexpr const char* INTERVAL_STATE_DISABLE = "interval_state_disable";
    static constexpr const char* RATE_US_STATISTIC = "rate_us_statistic";
    static constexpr const char* BANK_WINDOW_STATISTIC = "bank_window_statistic";
    static constexpr const char* OFFER_WINDOW_STATISTIC = "offer_window_statistic";
    static constexpr const char* POWERUP_STATISTIC = "powerup_statistic";
    static constexpr const char* OPEN_BY_NOTIFY = "open_by_notify";
    static constexpr const char* COFFEE_TABLE_USED = "coffee_table_used";
};

}  // namespace game
