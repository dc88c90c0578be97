/*
 * Turns a board clip and a picture clip into boxes ready to play. The build step picks the option,
 * gathers its clips, indexes the named pictures and detaches the board; dealing then replaces each
 * clip with a view that holds it. In between, the layout keeps raw pointers into the board it
 * co-owns, so the board's tree must stay intact until the deal. Dealing empties the clip list, so
 * the box count reads zero afterwards.
 */
#include "game/view/minigames/pair/MinigamePairLayout.h"

#include <algorithm>
#include <utility>

#include "game/model/minigame/MinigamePairBoard.h"
#include "game/view/minigames/pair/MinigamePairItemView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"

namespace game {

namespace pa = platform::anim;
namespace pd = platform::display;

namespace {

// Null both when the name is not found and when the child is of another type, so callers need a
// single check.
pa::TimelineMovie* movieChild(const pd::DisplayObjectContainer& parent, const std::string& name) {
    return dynamic_cast<pa::TimelineMovie*>(parent.getChildByName(name));
}

}  // namespace

MinigamePairLayout MinigamePairLayout::build(pa::TimelineMovie& boardRoot, pa::TimelineMovie& picturesRoot,
                                             int32_t level, platform::core::Random& random,
                                             const std::string& boardPack, const std::string& picturePack) {
    MinigamePairLayout layout;
    pa::TimelineMovie* screen = movieChild(boardRoot, SCREEN);
    if (!screen) throw platform::core::Error(boardPack + " has no board \"" + SCREEN + "\"");
    const std::string levelName = "level" + std::to_string(level);
    pa::TimelineMovie* levelClip = movieChild(*screen, levelName);
    if (!levelClip) throw platform::core::Error(boardPack + " has no layout " + levelName);
    // Only parts whose name begins with "level" are switched, the rest keep their visibility: for
    // level 2, "level1" is hidden and "level2" shown.
    for (const auto& part : screen->children())
        if (part->name().rfind("level", 0) == 0) part->setVisible(part.get() == levelClip);
    // The child count serves as the number of options, so the children must be named "option1"
    // upwards without gaps; a drawn number with no clip ends in the error below.
    const auto options = static_cast<int64_t>(levelClip->numChildren());
    if (options == 0) throw platform::core::Error(levelName + " of " + boardPack + " has no options");
    const std::string optionName = "option" + std::to_string(random.range(1, options));
    layout._option = movieChild(*levelClip, optionName);
    if (!layout._option)
        throw platform::core::Error(levelName + " of " + boardPack + " has no " + optionName);
    for (const auto& part : levelClip->children()) part->setVisible(part.get() == layout._option);
    // Child order decides the pairing, because deal gives neighbours in this list the same
    // picture. Children that are not timelines stay in place and do not become boxes.
    for (const auto& part : layout._option->children())
        if (auto* clip = dynamic_cast<pa::TimelineMovie*>(part.get())) layout._clips.push_back(clip);

    pa::TimelineMovie* pictureScreen = movieChild(picturesRoot, SCREEN);
    pa::TimelineMovie* container = pictureScreen ? movieChild(*pictureScreen, ITEMS_CONTAINER) : nullptr;
    if (!container)
        throw platform::core::Error(picturePack + " has no \"" + SCREEN + "\" with an \"" + ITEMS_CONTAINER +
                                    "\"");
    // The first image of a name wins and the name is listed once. A repeated name could otherwise
    // be dealt to two pairs, whose boxes would then share names.
    std::vector<std::string> names;
    for (const auto& part : container->children())
        if (const auto image = std::dynamic_pointer_cast<pd::Image>(part); image && !image->name().empty())
            if (layout._pictures.emplace(image->name(), image).second) names.push_back(image->name());
    layout._dealt = MinigamePairBoard::drawPictures(layout._clips.size(), std::move(names), random);
    // A shared owner is taken before the board leaves its parent, which might hold the last
    // reference to it.
    layout._board = std::static_pointer_cast<pa::TimelineMovie>(screen->shared_from_this());
    layout._board->removeFromParent();
    return layout;
}

std::vector<std::shared_ptr<MinigamePairItemView>> MinigamePairLayout::deal() {
    std::vector<std::shared_ptr<MinigamePairItemView>> boxes;
    for (size_t i = 0; i < _clips.size(); ++i) {
        // Integer division makes the pairs: boxes 0 and 1 take picture 0, boxes 2 and 3 take
        // picture 1.
        const std::string& picture = _dealt[i / 2];
        const auto clip = std::static_pointer_cast<pa::TimelineMovie>(_clips[i]->shared_from_this());
        const auto image = std::make_shared<pd::Image>(_pictures.at(picture)->texture());
        image->setName(picture);
        // Index and transform are read while the clip is still in the option, then handed to the
        // box. The clip itself is reset, or its placement would count twice: a clip at x 100
        // inside a box at x 100 would show at 200.
        const int index = _option->getChildIndex(clip.get());
        const float x = clip->x(), y = clip->y();
        const float scaleX = clip->scaleX(), scaleY = clip->scaleY(), rotation = clip->rotation();
        clip->removeFromParent();
        clip->setPosition(0, 0);
        clip->setScale(1);
        clip->setRotation(0);
        auto box = std::make_shared<MinigamePairItemView>(clip, image);
        box->setName(picture + (i % 2 == 0 ? "1" : "2"));
        box->setPosition(x, y);
        box->setScaleX(scaleX);
        box->setScaleY(scaleY);
        box->setRotation(rotation);
        // Inserting at the clip's old index keeps the stacking order among the option's children;
        // a negative index becomes 0.
        _option->addChildAt(box, std::max(index, 0));
        boxes.push_back(std::move(box));
    }
    // With the list emptied, a second call returns no boxes.
    _clips.clear();
    return boxes;
}

}  // namespace game
