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
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfReadyChangeCase.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/FaderEffector.h"
#include "game/view/utils/ScreenUtils.h"
#include "game/view/video/SimpleVideoPlayer.h"
#include "game/view/windows/cases/CaseDoneView.h"
#include "platform/core/Log.h"
#include "platform/display/Tween.h"

namespace game {

using platform::display::Tween;

void CaseDoneMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _actorInjector, _ntfReadyChangeCase);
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
    std::shared_ptr<AssetItem> interview;
    if (_case && _case->dialogAssets())
        for (const auto& record : _case->dialogAssets()->list())
            if (record->id() && *record->id() == _case->caseAsset()->id()) interview = record;
    if (interview)
        platform::core::Log::info("window_case_done: the closing interview " + interview->id().value_or("") +
                                  " is skipped: this build plays no interviews");
    playClosingVideo();
    closeWindow();
}

// The video's completion hands the case over; it runs after the window has gone.
void CaseDoneMediator::playClosingVideo() {
    const auto player = std::make_shared<SimpleVideoPlayer>(SimpleVideoPlayer::AFTER_CASE);
    player->completeCallback = [ready = _ntfReadyChangeCase, cases = _casesList, profile = _case] {
        ready->dispatch(profile);
        // The last case hands over to none: no new screen comes to lift the fade.
        if (!cases || cases->currentCase() == profile) FaderEffector::release();
    };
    _actorInjector->registerActor(player);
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
