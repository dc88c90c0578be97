#pragma once

#include "game/model/room/roomMode/RoomModeFilter.h"
#include "game/model/room/roomMode/StackMode.h"
#include "game/model/room/roomMode/ViewPortRoomMode.h"
#include "game/utils/Enum.h"

namespace game {

// The play modes of a room; "words" is the default mode. Each mode names how its search
// list is drawn, the filter over the room and the view port that shows it; its
// controller, view port and filter are built through RoomModeFactories, where their
// owners register them.
class RoomGameModeType final : public EnumOf<RoomGameModeType> {
public:
    static const RoomGameModeType WORDS;
    static const RoomGameModeType MIXED_WORDS;
    static const RoomGameModeType PAIR;
    static const RoomGameModeType ONE_ITEM;
    static const RoomGameModeType TWISTER;
    static const RoomGameModeType SHADOWS;
    static const RoomGameModeType NIGHT;
    static const RoomGameModeType TIME_MODE;
    static const RoomGameModeType WORDS_INVISIBLE_INK;
    static const RoomGameModeType ZOOM_MODE;
    static const RoomGameModeType ULTRAVIOLET;
    static const RoomGameModeType MINIGAME_PAIR;
    static const RoomGameModeType MINIGAME_HEXAGON;

    const StackMode& itemsStackMode() const { return *_stackMode; }
    const RoomModeFilter& roomModeFilter() const { return *_filter; }
    const ViewPortRoomMode& viewPortRoomMode() const { return *_viewPort; }
    // No mode's room scroller bounces at its edges.
    bool isElasticEdges() const { return false; }
    // A mini-game played instead of a hidden-object search.
    bool isMinigame() const { return _minigame; }

private:
    RoomGameModeType(std::string name, int order, const StackMode& stackMode, const RoomModeFilter& filter,
                     const ViewPortRoomMode& viewPort, bool minigame = false)
        : EnumOf(std::move(name), order),
          _stackMode(&stackMode),
          _filter(&filter),
          _viewPort(&viewPort),
          _minigame(minigame) {}

    const StackMode* _stackMode;
    const RoomModeFilter* _filter;
    const ViewPortRoomMode* _viewPort;
    bool _minigame;
};

// Inline, so that every user of the enumeration registers its values, even where
// no code names one of them (parsing alone would find an empty table).
// clang-format off
inline const RoomGameModeType RoomGameModeType::WORDS{"words", 0, StackMode::WORDS, RoomModeFilter::NONE, ViewPortRoomMode::DEFAULT};
inline const RoomGameModeType RoomGameModeType::MIXED_WORDS{"mixed_words", 1, StackMode::MIXED_WORDS, RoomModeFilter::NONE, ViewPortRoomMode::DEFAULT};
inline const RoomGameModeType RoomGameModeType::PAIR{"pair", 2, StackMode::WORDS, RoomModeFilter::NONE, ViewPortRoomMode::DEFAULT};
inline const RoomGameModeType RoomGameModeType::ONE_ITEM{"words_one_item", 3, StackMode::WORDS, RoomModeFilter::NONE, ViewPortRoomMode::DEFAULT};
inline const RoomGameModeType RoomGameModeType::TWISTER{"twister", 4, StackMode::WORDS, RoomModeFilter::NONE, ViewPortRoomMode::DEFAULT};
inline const RoomGameModeType RoomGameModeType::SHADOWS{"shadows", 5, StackMode::SHADOWS, RoomModeFilter::NONE, ViewPortRoomMode::DEFAULT};
inline const RoomGameModeType RoomGameModeType::NIGHT{"night", 6, StackMode::WORDS, RoomModeFilter::NIGHT, ViewPortRoomMode::DEFAULT};
inline const RoomGameModeType RoomGameModeType::TIME_MODE{"time_mode", 7, StackMode::WORDS, RoomModeFilter::NONE, ViewPortRoomMode::DEFAULT};
inline const RoomGameModeType RoomGameModeType::WORDS_INVISIBLE_INK{"words_invisible_ink", 8, StackMode::WORDS_INVISIBLE_INK, RoomModeFilter::NONE, ViewPortRoomMode::DEFAULT};
inline const RoomGameModeType RoomGameModeType::ZOOM_MODE{"zoom_mode", 9, StackMode::WORDS, RoomModeFilter::NONE, ViewPortRoomMode::DEFAULT};
inline const RoomGameModeType RoomGameModeType::ULTRAVIOLET{"ultraviolet", 10, StackMode::WORDS, RoomModeFilter::ULTRAVIOLET, ViewPortRoomMode::DEFAULT};
inline const RoomGameModeType RoomGameModeType::MINIGAME_PAIR{"minigame_pair", 11, StackMode::WORDS, RoomModeFilter::NONE, ViewPortRoomMode::MINIGAME_PAIR, true};
inline const RoomGameModeType RoomGameModeType::MINIGAME_HEXAGON{"minigame_hexagon", 12, StackMode::WORDS, RoomModeFilter::NONE, ViewPortRoomMode::MINIGAME_HEXAGON, true};
// clang-format on

}  // namespace game
