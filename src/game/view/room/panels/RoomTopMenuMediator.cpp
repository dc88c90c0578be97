/*
 * Keeps the play bar in step with the room's score. Signals connected in initialize refresh the
 * counter, the warnings and the pause button, while completed sets up the clip's parts for the
 * mode and starts following the displayed time. Values are read afresh from the score at each
 * refresh, so a signal only says when to look. In the hexagon mini-game several parts stay hidden
 * until btn_start_onClick shows them. destroy undoes the connections, the target handler's
 * mediation and the channel volume.
 */
#include "game/view/room/panels/RoomTopMenuMediator.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIProgressBar.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/binding/RoomDatePropertyConverter.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfPlayRoomItemFound.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfPlayRoomStartAnimationComplete.h"
#include "game/notify/NtfPlayRoomUnFreezeTime.h"
#include "game/notify/NtfRoomTimeWarning.h"
#include "game/notify/NtfRoomTopMenuReady.h"
#include "game/notify/NtfStartMinigame.h"
#include "game/notify/NtfUpdateMinigameProgress.h"
#include "game/view/room/panels/RoomTopMenuView.h"
#include "game/view/targetRequest/IDisplayTargetRequestHandler.h"
#include "platform/mvc/MediatorMap.h"

namespace game {

namespace {

// A clock never counts below zero: an overrun shows as 00:00.
class NotBelowZero : public PropertyConverter {
public:
    // Only the negative side is limited: -250 becomes 0, while 1500 passes through unchanged.
    Value convert(const Value& value) const override {
        const double ms = value.toNumber();
        return Value(ms < 0 ? 0.0 : ms);
    }
};

std::string localized(const std::string& key) {
    const auto texts = LocalizationController::instance();
    return texts ? texts->getString(key) : key;
}

}  // namespace

RoomTopMenuMediator::RoomTopMenuMediator() = default;

RoomTopMenuMediator::~RoomTopMenuMediator() = default;

// Static and free of mediator state, so the text for a time can be had without a view. The limit
// runs as part of the converter: -250 is raised to 0 and shows as 00:00.
std::string RoomTopMenuMediator::clockText(double ms) {
    const RoomDatePropertyConverter converter({}, std::make_shared<NotBelowZero>());
    return converter.convert(platform::core::Value(ms)).asText();
}

void RoomTopMenuMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _openedRoom, _score, _audio, _ntfReady, _ntfPaused, _ntfStartMinigame, _ntfRoomReady,
            _ntfItemFound, _ntfMinigameProgress, _ntfWarning, _ntfUnfreeze, _ntfResumed, _ntfStartAnimation);
    // The mediator map is optional; without it the target handler is simply never mediated.
    if (in.hasMapping<platform::mvc::MediatorMap>())
        _mediatorMap = in.getInstance<platform::mvc::MediatorMap>();
}

void RoomTopMenuMediator::initialize() {
    // These may fire before the clip is in: refreshCounter returns while there is no score panel,
    // and completed calls it again later.
    _roomReady = _ntfRoomReady->add([this](const auto&) { refreshCounter(); });
    _itemFound = _ntfItemFound->add([this](const auto&) { refreshCounter(); });
    _minigameProgress = _ntfMinigameProgress->add([this] { refreshCounter(); });
    _warning = _ntfWarning->add([this](int level) { onWarning(level); });
    _unfreeze = _ntfUnfreeze->add([this] { _view->setFreezedTimeScore(false); });
    // Counterpart of btn_pause_onClick, which makes the button untouchable; without this the room
    // could be paused from it only once.
    _resumed = _ntfResumed->add([this] {
        if (UIButton* pause = _view->btnPause()) pause->setTouchable(true);
    });
    // Remembered as a flag because the pause button ignores clicks until the animation has ended.
    _startAnimation = _ntfStartAnimation->add([this] { _startAnimationDone = true; });
    UIControlMediator::initialize();
}

void RoomTopMenuMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("btn_pause_onClick", &RoomTopMenuMediator::btn_pause_onClick);
    table.binding("btn_start_onClick", &RoomTopMenuMediator::btn_start_onClick);
}

void RoomTopMenuMediator::completed() {
    UIControlMediator::completed();
    // The score may already be frozen when the clip arrives, so the state is read here and not
    // awaited from a signal.
    _view->setFreezedTimeScore(_score->freezed());
    // The score announces its displayed time on every frame while the clock runs; the
    // field changes only when the text does.
    _scoreChanged = _score->propertyChangedSignal().add(
        [this](INotifyPropertyChanged*, const std::string& property, const platform::core::Value&) {
            if (property == "displayedTime") showTime();
        });
    // Fills the clock at once; otherwise it would keep the clip's own text until the displayed
    // time next changes.
    showTime();
    if (auto* main = _view->rootDisplayObject()) main->setTouchable(true);
    if (_mediatorMap && _view->displayTargetRequestHandler()) {
        // If completed runs again, the earlier handler is released before the view's current one
        // takes its place.
        if (_targetHandler) _mediatorMap->unmediate(*_targetHandler);
        _targetHandler = _view->displayTargetRequestHandler();
        _mediatorMap->mediate(_targetHandler);
    }
    refreshCounter();

    // A room without info gives a null mode, which matches neither mini-game and is set up like an
    // ordinary room.
    const RoomGameModeType* mode = _openedRoom->info() ? _openedRoom->info()->mode() : nullptr;
    const bool hexagon = mode == &RoomGameModeType::MINIGAME_HEXAGON;
    const bool pair = mode == &RoomGameModeType::MINIGAME_PAIR;
    if (auto* score = _view->scorePanel()) score->setVisible(!hexagon);
    if (auto* tooltip = _view->tooltipText()) {
        tooltip->setVisible(false);
        if (hexagon) tooltip->setText(localized(HEXAGON_TOOLTIP));
        if (pair) tooltip->setText(localized(PAIR_TOOLTIP));
    }
    if (auto* progress = _view->progressPanel()) {
        progress->setVisible(!hexagon);
        if (!hexagon && !pair) progress->setValue(0);
    }
    if (auto* startTooltip = _view->tooltipStartText()) startTooltip->setVisible(hexagon);
    // Hidden and made untouchable together; btn_start_onClick turns both back on.
    if (auto* powerups = _view->powerupPanel(); powerups && hexagon) {
        powerups->setVisible(false);
        powerups->setTouchable(false);
    }
    if (auto* start = _view->btnStart()) start->setVisible(false);

    const auto* main = _view->rootDisplayObject();
    // The bar's height goes in the second argument, with 0 in the first, the reverse of the bottom
    // menu's mediator. A bounds height of 100 at scale 0.8 reports 80.
    _ntfReady->dispatch(0, _view->fakeBounds().height * (main ? main->scaleY() : 1));
}

void RoomTopMenuMediator::showTime() {
    UITextField* timer = _view->timerText();
    if (!timer) return;
    std::string text = clockText(_score->displayedTime());
    // The time changes far more often than its text, so an equal text is not set again.
    if (timer->text() != text) timer->setText(std::move(text));
}

void RoomTopMenuMediator::refreshCounter() {
    // The score panel guards the whole refresh: without it the progress bar is not updated either.
    if (!_view->scorePanel()) return;
    const RoomGameModeType* mode = _openedRoom->info() ? _openedRoom->info()->mode() : nullptr;
    int32_t found = _score->collectedItems();
    int32_t total = _score->maxItems();
    // Pair mode keeps the collected count but measures it against the available items: 3 collected
    // with 10 available shows "3 / 10". The mini-games take both numbers from their own counters,
    // and other modes use the room's maximum.
    if (mode == &RoomGameModeType::PAIR) {
        total = _score->availableItems();
    } else if (mode == &RoomGameModeType::MINIGAME_HEXAGON || mode == &RoomGameModeType::MINIGAME_PAIR) {
        found = _score->minigameItemsFound;
        total = _score->minigameItemsAll;
    }
    if (UIProgressBar* progress = _view->progressPanel()) {
        progress->setMaximum(total);
        progress->setValue(found);
    }
    if (auto* text = dynamic_cast<UITextField*>(_view->scorePanel()->getChildByName("score_text")))
        text->setText(std::to_string(found) + " / " + std::to_string(total));
}

void RoomTopMenuMediator::onWarning(int level) {
    // A repeated level is ignored, so the ticking is not restarted. As the last level begins at 0,
    // a first warning of 0 does nothing.
    if (level == _lastWarning) return;
    // Both tickings share one channel, so it is emptied before the next starts. Going 1, 2, 0
    // plays the quiet ticking, swaps it for the loud one, then leaves silence, as level 0 starts
    // no sound.
    _audio->clearChenal(AudioChenals::LOOPED_SOUNDS);
    if (level == 1) {
        _audio->setVolumeImmediately(TIMER_20_VOLUME, AudioChenals::LOOPED_SOUNDS);
        _audio->startPlaySound(TIMER_20, AudioChenals::LOOPED_SOUNDS);
    } else if (level == 2) {
        _audio->setVolumeImmediately(TIMER_10_VOLUME, AudioChenals::LOOPED_SOUNDS);
        _audio->startPlaySound(TIMER_10, AudioChenals::LOOPED_SOUNDS);
    }
    _lastWarning = level;
    _view->timeTextWarning(level);
}

void RoomTopMenuMediator::btn_pause_onClick(UIButton*) {
    // A click counts only after the start animation and while the score is running, so one pause
    // is not announced twice.
    if (!_startAnimationDone || _score->paused()) return;
    _ntfPaused->dispatch();
    if (UIButton* pause = _view->btnPause()) pause->setTouchable(false);
}

void RoomTopMenuMediator::btn_start_onClick(UIButton*) {
    // Works once per mediator: the flag is not cleared again, so a second click neither restarts
    // the mini-game nor touches the panels.
    if (_minigameStarted) return;
    _minigameStarted = true;
    _ntfStartMinigame->dispatch();
    if (auto* score = _view->scorePanel()) score->setVisible(true);
    if (auto* start = _view->btnStart()) start->setVisible(false);
    if (auto* startTooltip = _view->tooltipStartText()) startTooltip->setVisible(false);
    if (auto* powerups = _view->powerupPanel()) {
        powerups->setVisible(true);
        powerups->setTouchable(true);
    }
    if (auto* tooltip = _view->tooltipText()) tooltip->setVisible(false);
    if (auto* progress = _view->progressPanel()) progress->setVisible(true);
}

void RoomTopMenuMediator::destroy() {
    // A warning may have left the channel at 0.3. The audio player is shared, so the volume goes
    // back to 1 for later looped sounds.
    _audio->setVolumeImmediately(1, AudioChenals::LOOPED_SOUNDS);
    _roomReady.reset();
    _itemFound.reset();
    _minigameProgress.reset();
    _warning.reset();
    _unfreeze.reset();
    _resumed.reset();
    _startAnimation.reset();
    _scoreChanged.reset();
    // The exchange empties the member first and keeps the handler alive in a temporary until
    // unmediate returns. A second destroy then finds nothing to release.
    if (_targetHandler && _mediatorMap) _mediatorMap->unmediate(*std::exchange(_targetHandler, nullptr));
    UIControlMediator::destroy();
}

}  // namespace game
