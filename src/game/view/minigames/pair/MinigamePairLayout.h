#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::anim {
class TimelineMovie;
}
namespace platform::core {
class Random;
}
namespace platform::display {
class Image;
}

namespace game {

class MinigamePairItemView;

// One pair board laid out from its two packs: the board clip (the "screen" part of the
// board pack's root) showing only the skill level's layout, one of that layout's options
// drawn at random, the option's boxes in listing order and the pictures dealt on them
// (shuffled, one a pair). Building fails with a core::Error naming what is missing: no
// board, no layout for the level, no option, an odd or empty box count, too few pictures.
class MinigamePairLayout {
public:
    static constexpr const char* SCREEN = "screen";
    static constexpr const char* ITEMS_CONTAINER = "itemsContainer";

    // The board is taken out of `boardRoot`; the pictures stay in `picturesRoot`.
    static MinigamePairLayout build(platform::anim::TimelineMovie& boardRoot,
                                    platform::anim::TimelineMovie& picturesRoot, int32_t level,
                                    platform::core::Random& random, const std::string& boardPack,
                                    const std::string& picturePack);

    // Puts each box clip into a box view at the clip's place in the option (boxes 2k and
    // 2k + 1 hide picture k, named after it with "1" and "2"); once.
    std::vector<std::shared_ptr<MinigamePairItemView>> deal();

    const std::shared_ptr<platform::anim::TimelineMovie>& board() const { return _board; }
    const std::vector<std::string>& dealt() const { return _dealt; }
    size_t boxCount() const { return _clips.size(); }

private:
    std::shared_ptr<platform::anim::TimelineMovie> _board;
    platform::anim::TimelineMovie* _option = nullptr;
    std::vector<platform::anim::TimelineMovie*> _clips;
    std::map<std::string, std::shared_ptr<platform::display::Image>> _pictures;
    std::vector<std::string> _dealt;
};

}  // namespace game
