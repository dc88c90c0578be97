/*
 * Takes one interview from the screen's queue item and carries it through to the next screen.
 * initialize() either passes over an interview that is missing or completed, or puts a content
 * view on the stage and waits for its ready signal. contentReady() then picks the opening, and
 * each opening leads to startInterview(). The end signal leads through a fader effect to moveOn().
 * Callbacks given to timers, captions and the fader are wrapped by _life, which destroy() ends
 * first, and _ending keeps the way out from being taken twice.
 */
#include "game/view/laboratory/interview/InterviewScreenMediator.h"

#include <utility>

#include "game/asset/common/cases/QuestTaskRoomAsset.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/settings/ProjectSettingsAsset.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CasesList.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"
#include "game/model/interviews/Interview.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/sound/AudioChenals.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/FaderEffector.h"
#include "game/view/laboratory/interview/InterviewScreenView.h"
#include "game/view/laboratory/interview/InterviewView.h"
#include "game/view/video/SimpleVideoPlayer.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayList.h"

namespace game {

using platform::core::Log;
using platform::core::Value;

InterviewScreenMediator::InterviewScreenMediator() = default;
InterviewScreenMediator::~InterviewScreenMediator() = default;

// What fillIfMapped() handles may stay null, so the code below tests those members or falls back
// to a default.
void InterviewScreenMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _currentScreen, _ntfInterviewEnd, _loop, _displayList);
    fillIfMapped(in, _audioPlayer);
    fillIfMapped(in, _metrics);
    fillIfMapped(in, _commonAssets);
    fillIfMapped(in, _cases);
    fillIfMapped(in, _actors);
}

// "fire_quest_1_started" gives "fire"; a name without the marker comes back whole.
std::string InterviewScreenMediator::captionId(const std::string& interviewName) {
    std::string id = interviewName;
    if (const auto at = id.find(CASE_START); at != std::string::npos)
        id.erase(at, std::string(CASE_START).size());
    return id;
}

// Looks only at the first active quest. Tasks of another asset type and null modes are skipped,
// modes are compared by name, and an exception from the asset data counts as day, so a bad record
// does not stop the interview.
bool InterviewScreenMediator::atNight(const CaseProfile* profile) {
    try {
        if (!profile || profile->getActiveQuests().empty() || !profile->getActiveQuests().front())
            return false;
        for (const auto& task : profile->getActiveQuests().front()->tasksAssets()) {
            const auto room = std::dynamic_pointer_cast<QuestTaskRoomAsset>(task);
            if (!room) continue;
            for (const RoomGameModeType* mode : room->modeList())
                if (mode && mode->name() == RoomGameModeType::NIGHT.name()) return true;
        }
    } catch (const std::exception& error) {
        Log::warning(std::string("interview: the night could not be told, it is day: ") + error.what());
    }
    return false;
}

void InterviewScreenMediator::initialize() {
    _interview = _view->interview();
    // Created before the early return below, because caption() dereferences it without a check.
    _caption = std::make_unique<InterviewCaption>(_loop, _audioPlayer, _displayList);
    if (!_interview || _interview->completed()) {
        if (!_interview) Log::info("interview: none was given, nothing to show");
        passOver();
        return;
    }
    // The end signal is connected before the content exists, so an end told early is not missed.
    _endConnection = _ntfInterviewEnd->add(
        _life.guard([this](const std::shared_ptr<Interview>& interview) { onInterviewEnd(interview); }));
    _content =
        std::make_shared<InterviewView>(_interview, atNight(_cases ? _cases->currentCase().get() : nullptr));
    // Must be connected before the content goes on the stage: that starts the loading, and a ready
    // signal sent before the connection would leave the screen waiting.
    _readyConnection = _content->ready().addOnce(_life.guard([this](InterviewView*) { contentReady(); }));
    Log::info("interview: " + _interview->name() + " loads");
    // On the stage its mediator starts loading.
    _view->content().addChild(_content);
}

// Without a metrics record no start counts as the first, so the intro is not played.
bool InterviewScreenMediator::firstStart() const {
    return _metrics && _metrics->isFirstStart();
}

void InterviewScreenMediator::setFirstStartDone() {
    if (_metrics) _metrics->setIsFirstStart(false);
}

// Chooses the opening in order of priority: the intro at a first start, else the typed caption for
// a name with CASE_START, else the interview at once. Missing settings count as intro enabled. On
// the intro path the first-start flag stays set until introOver().
void InterviewScreenMediator::contentReady() {
    const auto settings = _commonAssets && _commonAssets->records()
                              ? _commonAssets->records()->projectSettingsAsset()
                              : nullptr;
    const bool introEnabled = !settings || settings->enableIntroVideo();
    const bool first = firstStart();
    const std::string name = _interview->name();
    Log::info("interview: " + name + " is ready to show");
    if (first && introEnabled) {
        FaderEffector::release();
        typeCaption(INTRO, _life.guard([this] { playIntro(); }));
    } else if (name.find(CASE_START) != std::string::npos) {
        FaderEffector::release();
        typeCaption(captionId(name), _life.guard([this] { startInterview(); }));
    } else {
        startInterview();
    }
    // With the intro disabled, the first start is used up here, whichever of the other two
    // branches ran above.
    if (first && !introEnabled) {
        Value args = Value::object();
        args.set("video_disabled", std::string("true"));
        const Statistics::Case disabled(StatisticsEvent(StatisticsEventType::INTRO_VIDEO_DISABLED, args));
        setFirstStartDone();
    }
}

void InterviewScreenMediator::playIntro() {
    FaderEffector::release();
    { const Statistics::Case started{StatisticsEvent(StatisticsEventType::INTRO_VIDEO_STARTED)}; }
    // Without the injector the video counts as not watched, and introOver() still carries on to
    // the caption and the interview.
    if (!_actors) {
        Log::error("interview: no actor injector in this context, the intro video is not played");
        introOver(false);
        return;
    }
    const auto player = std::make_shared<SimpleVideoPlayer>(SimpleVideoPlayer::INTRO);
    // The callback is stored in the player itself, so a shared pointer captured here would make
    // the player own itself and never be freed. If the player is already gone, the video counts as
    // not watched.
    std::weak_ptr<SimpleVideoPlayer> weak = player;
    player->completeCallback = _life.guard([this, weak] {
        const auto ended = weak.lock();
        introOver(ended && ended->watched());
    });
    _actors->registerActor(player);
}

void InterviewScreenMediator::introOver(bool watched) {
    {
        Value args = Value::object();
        args.set("video_watched", watched);
        const Statistics::Case over(StatisticsEvent(StatisticsEventType::INTRO_VIDEO_WATCHED, args));
        setFirstStartDone();
    }
    FaderEffector::release();
    // Unlike contentReady(), this types a caption even when the name has no CASE_START; the whole
    // name is then the id.
    typeCaption(captionId(_interview->name()), _life.guard([this] { startInterview(); }));
}

// INTRO, for example, gives the key "subtitles/caption/intro_start". Without a localization
// controller the caption shows NO_KEY_FOUND followed by the key, and `then` is still handed on, so
// the opening can continue.
void InterviewScreenMediator::typeCaption(const std::string& id, std::function<void()> then) {
    const std::string key = std::string(CAPTION_PREFIX) + id + CAPTION_SUFFIX;
    const auto texts = LocalizationController::instance();
    _caption->type(texts ? texts->getString(key) : LocalizationController::NO_KEY_FOUND + key,
                   std::move(then));
}

void InterviewScreenMediator::startInterview() {
    // Lets the screen report, the content start and the phone sound happen once, however often
    // this is reached.
    if (_started) return;
    _started = true;
    _report.report(*_view, _currentScreen);
    _content->start();
    if (_interview->name() != Interview::FIRST_INTERVIEW || !_audioPlayer) return;
    _audioPlayer->startPlaySound(PHONE_SOUND, AudioChenals::LOOPED_SOUNDS);
    _phonePlaying = true;
    _phoneTimer = _loop->setTimeout(_life.guard([this] {
        // The handle is cleared first, since 0 means "no timer" and stopPhone() would otherwise
        // cancel one that has already fired.
        _phoneTimer = 0;
        _phonePlaying = false;
        _audioPlayer->clearChenal(AudioChenals::LOOPED_SOUNDS, true);
    }),
                                    PHONE_MS);
}

void InterviewScreenMediator::onInterviewEnd(const std::shared_ptr<Interview>& interview) {
    // The signal may carry another interview, so records are compared; a second end signal stops
    // at _ending and cannot start a second transition.
    if (!interview || _ending || !interview->sameRecord(*_interview)) return;
    _ending = true;
    _interview->setCompleted(true);
    const auto go = _life.guard([this] { moveOn(); });
    // Location types are compared by address, so MAP must be the one shared object.
    if (&_currentScreen->nextScreenType() == &LocationType::MAP)
        FaderEffector::showSplash(go);
    else
        FaderEffector::fadeIn(go);
}

void InterviewScreenMediator::moveOn() {
    const ScreenQueue::Item item = _view->item();
    // The fader or the loop may call this late. If another screen has become active by then,
    // advancing the queue would skip that one.
    if (_currentScreen->queue().active() != item) return;
    if (_currentScreen->queue().canNext())
        _currentScreen->next();
    else
        _currentScreen->changeLocation(LocationType::MAP);
}

// Nothing to show: once the screen is the active one, on the next turn, whoever waits
// for the interview's end hears it and the queue goes on to the location asked for.
void InterviewScreenMediator::passOver() {
    const ScreenQueue::Item item = _view->item();
    const auto goOn = _life.guard([this] {
        // Listeners of the dispatch below may destroy this mediator. The watch and the local
        // copies let the next check run without touching members; moveOn() is called only if the
        // mediator is alive and its screen is still active.
        const platform::core::Liveness::Watch alive = _life.watch();
        const auto currentScreen = _currentScreen;
        const ScreenQueue::Item shown = _view->item();
        if (_interview) _ntfInterviewEnd->dispatch(_interview);
        if (!alive || currentScreen->queue().active() != shown) return;
        moveOn();
    });
    // Connected before the ready report, which may itself make the screen active. This lambda is
    // not wrapped by _life; resetting _shownConnection in destroy() is what ends it.
    _shownConnection =
        _currentScreen->showScreen().add([this, item, goOn](const ScreenQueue::Item& shownItem) {
            if (shownItem != item || _ending) return;
            _ending = true;
            _loop->callLater(goOn);
        });
    _view->dispathScreenReady();
    // Covers a screen that was active without the signal reaching the listener. Both places set
    // _ending first, so goOn is queued once.
    if (_currentScreen->queue().active() == item && !_ending) {
        _ending = true;
        _loop->callLater(goOn);
    }
}

// Can be called at any time: with no timer and no sound running it changes nothing. The channel is
// cleared only if this class started the sound, which leaves other looped sounds alone.
void InterviewScreenMediator::stopPhone() {
    if (_phoneTimer) _loop->cancel(_phoneTimer);
    _phoneTimer = 0;
    if (_phonePlaying && _audioPlayer) _audioPlayer->clearChenal(AudioChenals::LOOPED_SOUNDS);
    _phonePlaying = false;
}

void InterviewScreenMediator::destroy() {
    // Comes first, so that guarded callbacks still held by the loop, the fader or the caption do
    // nothing while the members below are released.
    _life.end();
    stopPhone();
    if (_caption) _caption->cancel();
    _report.cancel();
    _endConnection.reset();
    _readyConnection.reset();
    _shownConnection.reset();
    _content.reset();
    _interview.reset();
}

}  // namespace game
