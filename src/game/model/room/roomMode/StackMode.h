#pragma once

#include "game/utils/Enum.h"

namespace game {

// How the search list of the bottom panel draws its entries: each kind has its own
// renderer, made by the list's owner (RoomModeFactories), and one of two layouts.
class StackMode final : public EnumOf<StackMode> {
public:
    static const StackMode SHADOWS;
    static const StackMode WORDS;
    static const StackMode WORDS_INVISIBLE_INK;
    static const StackMode MIXED_WORDS;

    // The gap between the list's entries: 150 pixels for silhouettes, 1 for words.
    float layoutGap() const { return _layoutGap; }

private:
    StackMode(std::string name, float layoutGap) : EnumOf(std::move(name)), _layoutGap(layoutGap) {}

    float _layoutGap;
};

inline const StackMode StackMode::SHADOWS{"shadows", 150};
inline const StackMode StackMode::WORDS{"words", 1};
inline const StackMode StackMode::WORDS_INVISIBLE_INK{"words_invisible_ink", 1};
inline const StackMode StackMode::MIXED_WORDS{"mixed_words", 1};

}  // namespace game
