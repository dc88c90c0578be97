/*
 * Loads the room's picture next to the layout pack and joins the two when both are in. The
 * picture's path is worked out from the location each time it is needed. resourceList() asks for
 * it, resourcesComplete() keeps the loaded item in `_backItem`, and completed() makes the movie
 * from it, fits the layout to the screen and hands the movie to the view.
 */
#include "game/view/laboratory/LaboratoryMediator.h"

#include <algorithm>

#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/model/location/GameLocation.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/view/laboratory/LaboratoryView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Log.h"

namespace game {

LaboratoryMediator::LaboratoryMediator() = default;

LaboratoryMediator::~LaboratoryMediator() = default;

// Any name but the two tested gets the pathologist's sound, so the result is never null.
const char* LaboratoryMediator::soundFor(const std::string& laboratoryType) {
    if (laboratoryType == "lab_chemist") return SOUND_CHEMIST;
    if (laboratoryType == "lab_hacker") return SOUND_HACKER;
    return SOUND_PATHOLOGIST;
}

void LaboratoryMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _audio);
}

void LaboratoryMediator::initialize() {
    _audio->startPlayEffect(soundFor(_view->laboratoryType()));
    UIControlMediator::initialize();
}

// The location, its room and the room's record may each be missing; the empty string then tells
// the callers that there is no picture to load.
std::string LaboratoryMediator::backSource() const {
    const auto& location = _view->location();
    const auto room = location ? location->roomProfile() : nullptr;
    const auto& record = room ? room->roomAsset() : nullptr;
    return record ? record->backSrc() : std::string();
}

void LaboratoryMediator::resourceList(std::vector<ResourceParam>& list) {
    UIControlMediator::resourceList(list);
    const std::string source = backSource();
    if (!source.empty())
        list.emplace_back(source, ResourceType::KEYFRAME_ZIP, std::string(BACK_ALIAS));
    else
        platform::core::Log::warning("laboratory " + _view->laboratoryType() + ": its room names no picture");
}

void LaboratoryMediator::resourcesComplete(const Items& dictionary) {
    auto back = dictionary.find(BACK_ALIAS);
    // The item is looked for under its alias first, then under its path.
    if (back == dictionary.end()) back = dictionary.find(backSource());
    // An item of another type becomes null here, and completed() then treats it like one that was
    // not loaded.
    _backItem =
        back == dictionary.end() ? nullptr : std::dynamic_pointer_cast<KeyframeZipResourceItem>(back->second);
    UIControlMediator::resourcesComplete(dictionary);
}

void LaboratoryMediator::completed() {
    UIControlMediator::completed();
    std::shared_ptr<platform::display::DisplayObject> back;
    // The symbol is checked before the movie is made. The error is logged only when a path was
    // named, since resourceList() has already warned about a room without one.
    if (_backItem && _backItem->library() && _backItem->library()->library()->hasSymbol(BACK_MOVIE))
        back = _backItem->library()->createMovie(BACK_MOVIE);
    else if (!backSource().empty())
        platform::core::Log::error("laboratory " + _view->laboratoryType() + ": the picture " + backSource() +
                                   " has no movie " + BACK_MOVIE);
    // Only needed to make the movie, so the pack is not held any longer from here.
    _backItem.reset();
    if (const auto& clip = _view->controlClip(); clip && _screenSize) {
        // The layout covers the screen, never grown, and is centred on it.
        const float width = static_cast<float>(_screenSize->currentScreenWidth());
        const float height = static_cast<float>(_screenSize->currentScreenHeight());
        // Both sizes are read before the scale is set, because the lines below multiply them by it
        // themselves.
        const float clipWidth = clip->width();
        const float clipHeight = clip->height();
        if (clipWidth > 0 && clipHeight > 0 && width > 0 && height > 0) {
            // The larger ratio covers both sides: a 2000 x 1000 layout on a 1000 x 800 screen gets
            // max(0.5, 0.8) = 0.8, is 1600 wide and starts at x = -300, so 300 is cut off on
            // either side. An 800 x 600 layout on a 1600 x 900 screen stays at 1 and sits at (400,
            // 150), with a margin around it.
            const float scale = std::min(1.0f, std::max(width / clipWidth, height / clipHeight));
            clip->setScale(scale);
            clip->setPosition((width - clipWidth * scale) / 2, (height - clipHeight * scale) / 2);
        }
    }
    // Called without a picture too; `back` is then null.
    _view->setBack(back);
}

}  // namespace game
