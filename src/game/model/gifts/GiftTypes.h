#pragma once

namespace game {

// The kinds of presents friends send each other.
struct GiftTypes {
    // An item sent from the send-to-friends window.
    static constexpr const char* GIFT = "gift";
    // An item sent back as thanks for a gift.
    static constexpr const char* THANK = "thank";
    // Help in one of the receiver's rooms: its item id is the room's location name.
    static constexpr const char* FRIEND_HELP = "friend_help";
    // An activator for the receiver's decor, held by the room-buffs service.
    static constexpr const char* DECOR_BUFF = "decor_buff";
};

}  // namespace game
