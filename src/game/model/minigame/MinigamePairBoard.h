#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::core {
class Random;
}

namespace game {

// The rules of one pair game, apart from its pictures: the boxes of the chosen layout,
// the pictures dealt on them, the boxes' states, the open-box count, the comparison of
// two open boxes, the pairs still to match and the completion.
//
// Boxes i and i + 1 of the layout's listing order hide picture i / 2 and are named after
// it with "1" and "2". Only a player's tap raises the open-box count, and only a box so
// opened lowers it, once, when its close or match animation ends: the player never has
// more than two boxes of their own open, opening, mismatching or closing. A box that a
// power-up opens goes on to its match without entering the count.
class MinigamePairBoard {
public:
    // The box clip's sequences.
    enum class State { CLOSED, OPEN, OPENED, CLOSE, MISSMACH, MACH };
    static const char* sequence(State state);

    static constexpr const char* OPEN_SOUND = "app:/common/sounds/sounds/BoxOpen.mp3";
    static constexpr const char* CLOSE_SOUND = "app:/common/sounds/sounds/BoxClose.mp3";
    static constexpr const char* MATCH_SOUND = "app:/common/sounds/sounds/BoxMatch.mp3";
    static constexpr const char* MISMATCH_SOUND = "app:/common/sounds/sounds/BoxMissmatch.mp3";
    static constexpr int32_t MAX_OPEN = 2;

    struct Box {
        std::string name;
        std::string picture;
        State state = State::CLOSED;
        bool selected = false;
        bool touchable = true;
        // Opened by the player's tap and not yet closed or matched.
        bool counted = false;
    };

    // What the board asks of its view: a box's new sequence, a sound, and the progress
    // (found of all) whenever it is to be shown again.
    struct Listener {
        std::function<void(const Box&)> sequenceChanged;
        std::function<void(const std::string& sound)> sound;
        std::function<void(int32_t found, int32_t all)> progress;
        // Once, when the last pair is matched.
        std::function<void()> completed;
    };

    // The pictures for `boxCount` boxes drawn from `pictures` in random order, one a pair.
    // Fails (with the reason) on an odd or empty box count or too few pictures.
    static std::vector<std::string> drawPictures(size_t boxCount, std::vector<std::string> pictures,
                                                 platform::core::Random& random);
    // One of the addresses, drawn uniformly from the shuffled list; fails on none.
    static std::string drawPack(std::vector<std::string> packs, platform::core::Random& random);

    // Deals picture k on boxes 2k and 2k + 1; the count starts at 0.
    MinigamePairBoard(const std::vector<std::string>& dealt, Listener listener);

    const std::vector<Box>& boxes() const { return _boxes; }
    const Box* box(const std::string& name) const;
    int32_t openCount() const { return _openCount; }
    const std::vector<std::string>& itemsInStack() const { return _itemsInStack; }
    int32_t found() const { return _found; }
    int32_t all() const { return static_cast<int32_t>(_boxes.size() / 2); }
    bool complete() const { return _complete; }
    // While paused no box reacts to taps.
    void setPaused(bool paused) { _paused = paused; }
    bool paused() const { return _paused; }

    // The player taps a box.
    void tap(const std::string& name);
    // A box's sequence ended.
    void sequenceEnded(const std::string& name);
    // A power-up matches the first pair still in the stack (none left: the progress only).
    void powerUpMatch();

private:
    Box* find(const std::string& name);
    void setState(Box& box, State state);
    void release(Box& box);
    void compare(Box& opened);
    void match(const std::string& picture);
    void missmatch();
    void play(const char* sound);
    void showProgress();

    Listener _listener;
    std::vector<Box> _boxes;
    std::vector<std::string> _itemsInStack;
    int32_t _openCount = 0;
    int32_t _found = 0;
    bool _complete = false;
    bool _paused = false;
};

}  // namespace game
