#pragma once

#include <string_view>

namespace game {

// Names that recur in the game data and state.
class StaticConstSheet {
public:
    static constexpr std::string_view NONE = "none";

    static constexpr std::string_view BASE_TUTOR = "general_tutor";
    static constexpr std::string_view ZOOM_TUTOR = "zoom_tutor";
    static constexpr std::string_view ENERGY_TUTOR = "recovery_energy_tutor";
    static constexpr std::string_view PLAYER_ROOM_TUTOR = "player_room_tutor";
    static constexpr std::string_view PUZZLE_TUTOR = "puzzle_tutor";
    static constexpr std::string_view GREETING_TUTOR = "greeting_tutor";
    static constexpr std::string_view LAB_TUTOR = "laboratory_tutor";

    // Keys of tutorial dialog objects.
    static constexpr std::string_view CHAR = "character";
    static constexpr std::string_view ID = "id";
    static constexpr std::string_view FIELD = "field";
    static constexpr std::string_view MESSAGE = "message";

    static constexpr std::string_view INFO = "info";      // the information-only accept window
    static constexpr std::string_view ANSWER = "answer";  // the player's message in the phone chat

    static constexpr std::string_view SOFT = "soft";
    static constexpr std::string_view HARD = "hard";

    // Side, repeated and daily quests: what they unlock after, and their grade.
    static constexpr std::string_view UNLOCK_AFTER_TYPE = "unlockAfterType";
    static constexpr std::string_view GRADE = "grade";
    static constexpr std::string_view SIDE_CASE = "side_case";
    static constexpr std::string_view DAILY_CASE = "daily_case";
    static constexpr std::string_view TYPE_STORY = "story";
    static constexpr std::string_view TYPE_SIDE = "side";
    static constexpr std::string_view TYPE_EVENT = "event";
    static constexpr std::string_view TYPE_DAILY_QUEST = "daily_quest";

    // Power-ups.
    static constexpr std::string_view LASER = "laser";
    static constexpr std::string_view BOMB = "bomb";
    static constexpr std::string_view FLASH_LIGHT = "flashLight";
    static constexpr std::string_view OVER_TIME = "overTime";
};

}  // namespace game
