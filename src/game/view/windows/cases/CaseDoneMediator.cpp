#include "game/view/windows/cases/CaseDoneMediator.h"

#include <numbers>
#include <string>

#include "game/asset/common/cases/CaseAsset.h"
#include "game/asset/common/interviews/InterviewAssetList.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CasesList.h"
#include "game/model/interviews/Interview.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/queue/inter/IntermediateScreenDisplayParam.h"
#include "game/model/screens/queue/inter/IntermediateScreenParamImpl.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfReadyChangeCase.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/FaderEffector.h"
#include "game/view/utils/ScreenUtils.h"
#include "game/view/video/SimpleVideoPlayer.h"
#include "game/view/windows/cases/CaseDoneView.h"
#include "platform/display/Tween.h"

namespace game {

using platform::display::Tween;

namespace {

// The wait for the closing interview, which outlives the window: once the interview is
// over (completed, or ended as this build passes it over), the video plays when the
// screen after it starts to show, or at once when nothing covers the screen. The
// notification's listener owns the wait; the interview's signal only reaches it.
class ClosingInterviewWait : public std::enable_shared_from_this<ClosingInterviewWait> {
public:
    static void start(const std::shared_ptr<Interview>& interview, NtfInterviewEnd& ended,
                      std::function<void()> play) {
        const auto wait = std::make_shared<ClosingInterviewWait>(interview, std::move(play));
        wait->_ended = ended.add([wait](const std::shared_ptr<Interview>& other) {
            if (other && other->sameRecord(*wait->_interview)) wait->over();
        });
        wait->_completed = interview->completeSignal().add(
            [weak = std::weak_ptr<ClosingInterviewWait>(wait)](const std::shared_ptr<Interview>&) {
                if (const auto alive = weak.lock()) alive->over();
            });
    }

    ClosingInterviewWait(std::shared_ptr<Interview> interview, std::function<void()> play)
        : _interview(std::move(interview)), _play(std::move(play)) {}

private:
    void over() {
        const auto self = shared_from_this();
        _completed.reset();
        _ended.reset();
        if (!FaderEffector::hasFadeEffect()) {
            _play();
            return;
        }
        FaderEffector::fadeOutSignal().addOnce([play = _play] { play(); });
    }

    std::shared_ptr<Interview> _interview;
    std::function<void()> _play;
    platform::mvc::ScopedConnection _ended;
    platform::mvc::ScopedConnection _completed;
};

}  // namespace

void CaseDoneMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _actorInjector, _ntfReadyChangeCase, _ntfInterviewEnd, _currentScreen);
    fillIfMapped(in, _case);
    fillIfMapped(in, _casesList);
}

void CaseDoneMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_share_onClick", &CaseDoneMediator::btn_share_onClick);
}

void CaseDoneMediator::completed() {
    BaseWindowMediator::completed();
    if (_case) _view->updateView(*_case);
    if (auto* share = _view->part<UIBtnTrap>("btn_share")) share->setVisible(false);
    entrance();
    showWindow();
}

bool CaseDoneMediator::wideScreen() const {
    return _screenSize &&
           ScreenUtils::isWideScreen(_screenSize->currentScreenWidth(), _screenSize->currentScreenHeight());
}

void CaseDoneMediator::entrance() {
    const std::shared_ptr<UIClip>& clip = _view->rootClip();
    if (!clip) return;
    clip->setPivotX(CENTRE_X);
    clip->setPivotY(CENTRE_Y);
    clip->setPosition(CENTRE_X, CENTRE_Y);
    clip->setScale(START_SCALE);
    _grow = std::make_shared<Tween>(clip, GROW_SECONDS);
    _grow->scaleTo(wideScreen() ? WIDE_SCALE : 1);
    _grow->setOnComplete(_life.guard([this] { entranceEnded(); }));
    _turn = std::make_shared<Tween>(clip, TURN_SECONDS);
    _turn->rotateTo(2 * std::numbers::pi);
    _turn->setRepeatCount(TURNS);
    _turn->setOnComplete(_life.guard([this] { entranceEnded(); }));
    TweenAnimationUtils::juggler().add(_grow);
    TweenAnimationUtils::juggler().add(_turn);
}

// Either tween's end lets the button show; the juggler drops a tween that has ended.
void CaseDoneMediator::entranceEnded() {
    if (auto* share = _view->part<UIBtnTrap>("btn_share")) share->setVisible(true);
}

void CaseDoneMediator::btn_share_onClick(UIBtnTrap*) {
    if (_pressed) return;
    _pressed = true;
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    const std::function<void()> play = closingVideo();
    const std::shared_ptr<Interview> interview = closingInterview();
    // Closing the window drops this mediator: what follows uses only these.
    const auto ended = _ntfInterviewEnd;
    const auto screen = _currentScreen;
    closeWindow();
    // A closing interview the player has been through is not shown again.
    if (!interview || interview->completed()) {
        play();
        return;
    }
    ClosingInterviewWait::start(interview, *ended, play);
    IIntermediateScreenParam::DisplayParams places = {std::make_shared<IntermediateScreenDisplayParam>(
        LocationType::MAP, IntermediateScreenDusplayOn::ENTER)};
    screen->pushIntermediateScreen(std::make_shared<IntermediateScreenParamImpl>(
        LocationType::INTERVIEW, ScreenData(interview), places));
    FaderEffector::showSplash([screen] { screen->changeLocation(LocationType::MAP); });
}

// The case's dialog record named like the case, as a model of this case; none without one.
std::shared_ptr<Interview> CaseDoneMediator::closingInterview() const {
    if (!_case || !_case->dialogAssets()) return nullptr;
    const auto record = _case->dialogAssets()->getInterviewAsset(_case->caseAsset()->id().value_or(""));
    if (!record) return nullptr;
    const auto interview = std::make_shared<Interview>(record);
    _actorInjector->injector().injectInto(interview);
    return interview;
}

// The video's completion hands the case over; it runs after the window has gone.
std::function<void()> CaseDoneMediator::closingVideo() const {
    return [actors = _actorInjector, ready = _ntfReadyChangeCase, cases = _casesList, profile = _case] {
        const auto player = std::make_shared<SimpleVideoPlayer>(SimpleVideoPlayer::AFTER_CASE);
        player->completeCallback = [ready, cases, profile] {
            ready->dispatch(profile);
            // The last case hands over to none: no new screen comes to lift the fade.
            if (!cases || cases->currentCase() == profile) FaderEffector::release();
        };
        actors->registerActor(player);
    };
}

void CaseDoneMediator::destroy() {
    _life.end();
    if (_grow) TweenAnimationUtils::killTween(_grow);
    if (_turn) TweenAnimationUtils::killTween(_turn);
    _grow.reset();
    _turn.reset();
    _case.reset();
    _casesList.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
