/*
 * Builds a model for each exchange point record, loads the clips, and turns touches and guidance
 * requests into windows. inject() comes first, then initialize(), which registers for resources;
 * resourceList() names the packs and resourcesComplete() makes the clips and starts listening for
 * guidance. Taps and guidance both end in openWindow(), but only a tap goes through checkInWork().
 * The models tell which points are active, while the view holds the clips and the records found by
 * id. destroy() undoes what initialize() set up.
 */
#include "game/view/map/SnetchenMediator.h"

#include <cmath>

#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/QuestTaskSnetchenAsset.h"
#include "game/asset/common/cases/ShowMeHowStepAsset.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/asset/common/snetchen/SnetchenAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/tasks/IQuestTask.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/showmehow/ShowMeHowType.h"
#include "game/model/snetchen/Snetchen.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfAllSnetchensLoaded.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfSnetchenInWorkStatus.h"
#include "game/notify/NtfWindowAdded.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/FaderEffector.h"
#include "game/view/map/SnetchenView.h"
#include "game/view/windows/snetchen/SnetchenRewardWindowView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Log.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::Point;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

// The distance is a straight line and the limit itself still counts: a move of 60 by 50 is about
// 78 and a tap, one of 60 by 60 is about 85 and a scroll.
bool SnetchenMediator::isTap(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y) <= SCROLL_OFFSET;
}

void SnetchenMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _assets, _commonAssets, _actors, _currentScreen, _windowsList);
    in.fill(_ntfAllSnetchensLoaded, _ntfInWork, _ntfShowMeHowHide, _ntfShowMeHowElementUI, _ntfScrollTo,
            _ntfWindowAdded, _ntfWindowRemoved);
    // The injector is kept as a plain pointer, so it must outlive every later tap.
    _injector = &in;
}

// Gives an empty list when the configuration has none, and skips entries of other types.
std::vector<std::shared_ptr<SnetchenAsset>> SnetchenMediator::records() const {
    std::vector<std::shared_ptr<SnetchenAsset>> found;
    const auto list = _commonAssets->snetchenAssetList();
    if (!list) return found;
    for (const auto& item : list->list())
        if (auto record = std::dynamic_pointer_cast<SnetchenAsset>(item)) found.push_back(std::move(record));
    return found;
}

void SnetchenMediator::initialize() {
    _touch =
        _view->addScopedEventListener<TouchEvent>(TouchEvent::TOUCH, [this](TouchEvent& e) { onTouch(e); });
    _listening.push_back(
        _ntfWindowAdded->add([this](const auto& window, bool first) { onWindowAdded(window, first); }));
    _listening.push_back(
        _ntfWindowRemoved->add([this](const auto& window, bool last) { onWindowRemoved(window, last); }));
    for (const auto& record : records()) {
        auto model = std::make_shared<Snetchen>(record);
        _actors->registerActor(model);
        // The handler takes a plain pointer so that it does not keep its own model alive.
        Snetchen* const raw = model.get();
        _listening.push_back(model->propertyChangedSignal().add(
            [this, raw](INotifyPropertyChanged*, const std::string& property,
                        const platform::core::Value& value) {
                // Only a change to active passes. If the clip is not made yet the loop finds
                // nothing, and resourcesComplete() later reads the state from the model, so either
                // order shows the point.
                if (property != Snetchen::ACTIVE || !value.isBoolean() || !value.asBoolean()) return;
                for (const auto& movie : _view->snetchenMovies())
                    if (movie->name() == raw->id()) movie->setVisible(true);
            }));
        _models.push_back(std::move(model));
    }
    _registered = true;
    // The models must be in place before this, since both resource callbacks walk them.
    // shared_from_this() also requires that a shared_ptr already owns the mediator.
    _assets->registerRefer(shared_from_this());
}

void SnetchenMediator::resourceList(std::vector<ResourceParam>& list) {
    for (const auto& model : _models) {
        const auto& src = model->snetchenAsset()->src();
        // The source path serves as the key too, and resourcesComplete() looks the pack up by it.
        // A point without a path asks for nothing.
        if (src) list.emplace_back(*src, ResourceType::KEYFRAME_ZIP, *src, true);
    }
}

void SnetchenMediator::resourcesComplete(const Items& dictionary) {
    for (const auto& model : _models) {
        const auto& record = model->snetchenAsset();
        // A record without a path is treated like a pack that did not arrive: it is logged and
        // passed over.
        const auto found = record->src() ? dictionary.find(*record->src()) : dictionary.end();
        const auto pack = found == dictionary.end()
                              ? nullptr
                              : std::dynamic_pointer_cast<KeyframeZipResourceItem>(found->second);
        if (!pack || !pack->library()) {
            platform::core::Log::error("SnetchenMediator: the exchange point " + model->id() +
                                       " has no clip: its pack did not load");
            continue;
        }
        // Catching inside the loop lets the remaining points get their clips when one pack has no
        // usable movie.
        try {
            const auto movie = pack->library()->createMovie(MOVIE);
            _view->addSnetchen(movie, record);
            movie->setVisible(model->active());
        } catch (const std::exception& e) {
            platform::core::Log::error("SnetchenMediator: the exchange point " + model->id() +
                                       " has no clip: " + e.what());
        }
    }
    // Guidance is heard only from here on, because point() needs the clips and records that the
    // loop above gave the view.
    _showMeHow = _ntfShowMeHowElementUI->add(
        [this](const std::shared_ptr<AssetItem>& record) { onShowMeHow(record); });
    _ntfAllSnetchensLoaded->dispatch();
}

void SnetchenMediator::onTouch(TouchEvent& event) {
    const auto* touch = event.getTouch(_view.get());
    if (!touch) return;
    const Point at{touch->globalX(), touch->globalY()};
    // The start is kept in a member because the beginning and the end of a touch come in separate
    // events.
    if (touch->phase() == TouchPhase::Began) _touchStart = at;
    if (touch->phase() != TouchPhase::Ended || !isTap(_touchStart, at)) return;
    const auto hit = touch->target();
    for (const auto& movie : _view->snetchenMovies()) {
        // The touch lands on some inner part of a clip, so the walk goes up through the parents
        // until it meets the movie itself.
        for (const DisplayObject* object = hit.get(); object; object = object->parent())
            if (object == movie.get()) {
                const auto record = _view->getAsset(movie->name());
                if (!record) return;
                checkInWork(*record);
                openWindow(record);
                return;
            }
    }
}

// Announces the point once for each active task that names the same character, so two matching
// tasks give two dispatches. Without a mapped case or a character on the record nothing is sent.
void SnetchenMediator::checkInWork(const SnetchenAsset& record) {
    const auto caseProfile =
        _injector->hasMapping<CaseProfile>() ? _injector->getInstance<CaseProfile>() : nullptr;
    if (!caseProfile || !record.char_()) return;
    // The signal passes a shared pointer while the parameter is a plain reference, so the owned
    // record is fetched from the view by its id.
    const auto shared = _view->getAsset(record.id().value_or(""));
    for (const auto& task : caseProfile->allActiveTasks()) {
        const auto asset =
            task ? std::dynamic_pointer_cast<QuestTaskSnetchenAsset>(task->taskAsset()) : nullptr;
        if (asset && asset->snetchenName() == record.char_()) _ntfInWork->dispatch(shared, true);
    }
}

void SnetchenMediator::openWindow(const std::shared_ptr<SnetchenAsset>& record) {
    const auto window = std::make_shared<SnetchenRewardWindowView>(record);
    if (_currentScreen->getIntermediateScreens().empty()) {
        _windowsList->addWindow(window);
        return;
    }
    // Waiting screens run first: the map is entered again behind the curtain, and the
    // window waits in the list until the map is back.
    const std::weak_ptr<CurrentScreen> screen = _currentScreen;
    const std::weak_ptr<WindowsList> windows = _windowsList;
    // The callback holds the screen and the list weakly and the window strongly. If either of the
    // first two is gone by then, the window is dropped unopened.
    FaderEffector::showSplash([screen, windows, window] {
        const auto current = screen.lock();
        const auto list = windows.lock();
        if (!current || !list) return;
        current->changeLocation(LocationType::MAP);
        list->addWindow(window);
    });
}

void SnetchenMediator::onShowMeHow(const std::shared_ptr<AssetItem>& record) {
    if (const auto task = std::dynamic_pointer_cast<QuestTaskAsset>(record)) {
        const auto& step = task->showMeHowStepAsset();
        // Types are compared by address, so a step matches only if it refers to the very SNETCHEN
        // object. A quest task of another type ends here without any guidance.
        if (step && &step->type() == &ShowMeHowType::SNETCHEN) point(step->idObjectToShow());
        return;
    }
    if (const auto exchangePoint = std::dynamic_pointer_cast<SnetchenAsset>(record))
        point(exchangePoint->id().value_or(""));
}

// An unknown id still scrolls the map, because the view falls back to the last added clip, but it
// opens no window since no record is found. With no clips at all the target sent is null.
void SnetchenMediator::point(const std::string& id) {
    _target = _view->getSnetchMapClip(id);
    _ntfShowMeHowHide->dispatch();
    _ntfScrollTo->dispatch(_target);
    if (const auto record = _view->getAsset(id)) openWindow(record);
}

void SnetchenMediator::onWindowAdded(const std::shared_ptr<IWindow>&, bool first) {
    // Only the first window stops the clips; more windows on top change nothing, and play resumes
    // when the last one goes.
    if (first) _view->stopAll();
}

void SnetchenMediator::onWindowRemoved(const std::shared_ptr<IWindow>&, bool last) {
    if (last) _view->startAll();
}

// Models are removed in the reverse of the order they were registered. The flag lets a repeated
// call, or one without initialize(), skip removeRefer(). Call this while a shared_ptr still owns
// the mediator, as shared_from_this() throws in a destructor.
void SnetchenMediator::destroy() {
    for (auto model = _models.rbegin(); model != _models.rend(); ++model) (*model)->remove();
    _models.clear();
    _listening.clear();
    _showMeHow.reset();
    _touch = {};
    _target.reset();
    if (_registered) _assets->removeRefer(shared_from_this());
    _registered = false;
}

}  // namespace game
