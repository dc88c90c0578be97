/*
 * Uncovers the hidden letters of the shown names one by one. Each frame advances a running time;
 * when a tick is due and no pause holds, a signal carries an empty list out for its listeners to
 * fill with names, and one hidden letter among those is swapped for the original. Injection starts
 * the clock; the room's close stops it.
 */
#include "game/model/room/roomMode/ItemWordInvisibleInkLiterUpdater.h"

#include <cmath>

#include "game/model/room/roomMode/ICurrentPhraseState.h"
#include "game/model/room/roomMode/PhraseInfo.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomFreezeTime.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfPlayRoomUnFreezeTime.h"
#include "game/notify/NtfRequestCurrentWordItemsState.h"
#include "game/utils/TextCase.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayList.h"
#include "platform/display/EnterFrameEvent.h"

namespace game {

void ItemWordInvisibleInkLiterUpdater::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_displayList, _random, _ntfRequestStates, _ntfClosed, _ntfPaused, _ntfResumed, _ntfFreeze,
            _ntfUnFreeze, _ntfAnomalyAnimate);
    // Has to come after the fill, because init subscribes through the display list and signals
    // filled in there.
    init();
}

void ItemWordInvisibleInkLiterUpdater::init() {
    _frame = _displayList->stage().addScopedEventListener<platform::display::EnterFrameEvent>(
        platform::display::Event::ENTER_FRAME,
        [this](platform::display::EnterFrameEvent& event) { advanceTime(event.passedTime()); });
    _onClosed = _ntfClosed->addOnce([this](const auto&) { close(); });
    _pauses.clear();
    _pauses.push_back(_ntfPaused->add([this] { _paused = true; }));
    _pauses.push_back(_ntfResumed->add([this] { _paused = false; }));
    _pauses.push_back(_ntfFreeze->add([this] { _paused = true; }));
    _pauses.push_back(_ntfUnFreeze->add([this] { _paused = false; }));
    _pauses.push_back(_ntfAnomalyAnimate->add([this](bool animate) { _paused = !animate; }));
}

void ItemWordInvisibleInkLiterUpdater::advanceTime(double seconds) {
    // From 0 the first tick needs a running time of at least 4, since floor(0 + 3) is 3; after a
    // tick at 4.02 the next comes at 8, since floor(7.02) is 7.
    if (std::floor(_runningTime) > std::floor(_lastTick + 3)) {
        _lastTick = _runningTime;
        // The tick is already spent at this point, so one that falls in a pause is lost and not
        // made up on resume.
        if (!_paused) {
            auto states = std::make_shared<States>();
            _ntfRequestStates->dispatch(states);
            if (!states->empty()) update(*states);
        }
    }
    _runningTime += seconds;
}

void ItemWordInvisibleInkLiterUpdater::update(const States& states) {
    struct Hidden {
        std::size_t state;
        int position;
    };
    std::vector<PhraseInfo> phrases;
    std::vector<Hidden> hidden;
    for (std::size_t i = 0; i < states.size(); ++i) {
        // A null state still gets an empty entry, which keeps the indexes of phrases and states
        // aligned; with no hidden letter it can't be chosen.
        phrases.emplace_back(states[i] ? states[i]->phrase() : std::string());
        for (int position : phrases.back().replacer) hidden.push_back({i, position});
    }
    if (hidden.empty()) return;
    const Hidden chosen =
        hidden[static_cast<std::size_t>(_random->range(0, static_cast<int64_t>(hidden.size()) - 1))];
    const auto original = PhraseInfo::splitCharacters(states[chosen.state]->originalPhrase());
    const auto position = static_cast<std::size_t>(chosen.position);
    // A title that no longer matches the shown text (shorter than it) gives no letter.
    if (position >= original.size()) return;
    PhraseInfo& phrase = phrases[chosen.state];
    phrase.phraseContainer[position] = TextCase::toUpperCase(original[position]);
    states[chosen.state]->setNewPhrase(phrase.generateNewPhrase());
}

void ItemWordInvisibleInkLiterUpdater::close() {
    const auto self = weak_from_this().lock();  // the mapping taken off below may be the last owner
    _pauses.clear();
    _frame.reset();
    // Another updater mapped in the meantime keeps its mapping.
    if (_injector && _injector->hasMapping<ItemWordInvisibleInkLiterUpdater>() &&
        _injector->getInstance<ItemWordInvisibleInkLiterUpdater>() == self)
        _injector->unmap<ItemWordInvisibleInkLiterUpdater>();
}

}  // namespace game
