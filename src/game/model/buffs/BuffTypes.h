/*
 * Names the strings that a buff's type() is matched against, both when powers are summed and when
 * a buff ends.
 */
#pragma once

namespace game {

// The type keys of buff definitions: each says what a buff's power acts on.
class BuffTypes {
public:
    // Compare these with a std::string, as Buffs does: == between two const char* compares
    // addresses, not text.
    static constexpr const char* ENERGY_REGEN = "energy_regen";
    static constexpr const char* ENERGY_RECOVER = "energy_recover";
    static constexpr const char* EXP_RECEIVING = "exp_receiving";
    static constexpr const char* ENERGY_COST_REDUCTION = "energy_cost_reduction";
    static constexpr const char* MAX_ENERGY = "max_energy";
    static constexpr const char* RARE_ITEM_DROP = "rare_item_drop";
    static constexpr const char* COUNT_ITEM_DROP = "count_item_drop";
    static constexpr const char* RESEARCH_TIME = "research_time";
    static constexpr const char* RESEARCH_COAST = "research_coast";
    static constexpr const char* SOFT_MONEY_DROP = "soft_money_drop";
    static constexpr const char* VIP = "vip";
    static constexpr const char* HOG_TIME_INCREASE = "hog_time_increase";
    static constexpr const char* HOG_ITEMS_DECREASE = "hog_items_decrease";
    static constexpr const char* FULL_ENERGY_RECOVERY = "full_energy_recovery";
    static constexpr const char* GET_PUZZLE_PIECE = "get_puzzle_piece";
    // Buffs::removeBuff does not end a buff of this type directly: it offers a gift, and taking
    // the gift ends the buff.
    static constexpr const char* REWARD_AFTER_COMPLETE = "reward_after_complete";
};

}  // namespace game
