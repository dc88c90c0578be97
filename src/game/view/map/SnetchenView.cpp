/*
 * Keeps the exchange point clips in a list for drawing and playback, and their records in a map by
 * id; the clip's name, set on adding, ties the two together.
 */
#include "game/view/map/SnetchenView.h"

#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "platform/anim/TimelineMovie.h"

namespace game {

using platform::display::DisplayObject;

namespace {

std::shared_ptr<DisplayObject> mapClipOf(const platform::anim::TimelineMovie& movie) {
    DisplayObject* clip = movie.getChildByName(SnetchenView::MAP_CLIP);
    return clip ? clip->sharedSelf() : nullptr;
}

}  // namespace

SnetchenView::SnetchenView() {
    setName("snetchen");
}

void SnetchenView::addSnetchen(const std::shared_ptr<platform::anim::TimelineMovie>& movie,
                               const std::shared_ptr<SnetchenAsset>& record) {
    if (!movie || !record) return;
    const std::string name = record->id().value_or("");
    movie->setName(name);
    // This is taken from each new clip, so it becomes null when the newest one has no such child.
    _lastMapClip = mapClipOf(*movie);
    _movies.push_back(movie);
    addChild(movie);
    // A repeated id replaces the record, while both clips stay in the list.
    _assets[name] = record;
}

std::shared_ptr<SnetchenAsset> SnetchenView::getAsset(const std::string& id) const {
    const auto found = _assets.find(id);
    return found == _assets.end() ? nullptr : found->second;
}

std::shared_ptr<DisplayObject> SnetchenView::getSnetchMapClip(const std::string& name) const {
    // The first clip of the name decides, even if it has no spot and the answer is null.
    for (const auto& movie : _movies)
        if (movie->name() == name) return mapClipOf(*movie);
    return _lastMapClip;
}

void SnetchenView::stopAll() {
    for (const auto& movie : _movies) movie->stop();
}

void SnetchenView::startAll() {
    for (const auto& movie : _movies) movie->play();
}

}  // namespace game
