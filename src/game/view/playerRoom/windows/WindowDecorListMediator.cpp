/*
 * Runs the list of decor pieces. The row of previews is built once the window has slid in, and a
 * timer then starts the tutorial check after a delay. At the right step the check scrolls the
 * tutorial's piece to the middle and runs the step. The scroll arithmetic relies on the row
 * holding one fixed-width slot per piece, in the controller's order. destroy cancels a timer that
 * is still pending.
 */
#include "game/view/playerRoom/windows/WindowDecorListMediator.h"

#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/utils/Links.h"
#include "game/view/playerRoom/windows/DecorUpgradePreviewView.h"
#include "game/view/playerRoom/windows/DecorWindowParts.h"
#include "game/view/playerRoom/windows/DecorWindowViews.h"
#include "platform/controls/ScrollContainer.h"

namespace game {

using Parts = DecorWindowParts;

// The slot's centre minus half the visible width. For index 3 and width 800 this is 193 * 4 - (400
// + 96.5) = 275.5, which puts the slot's centre at 675.5 in the middle of the view. The result is
// not clamped here: index 0 gives -303.5.
float WindowDecorListMediator::centredScroll(int index, float width) {
    return DecorUpgradePreviewView::WIDTH * static_cast<float>(index + 1) -
           (width / 2 + DecorUpgradePreviewView::WIDTH / 2);
}

WindowDecorListMediator::WindowDecorListMediator() = default;
WindowDecorListMediator::~WindowDecorListMediator() = default;

void WindowDecorListMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _decors, _loop);
}

void WindowDecorListMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &WindowDecorListMediator::btn_close_onClick);
}

// Unlike the other decor windows here, this one is shown with its row still empty; slidIn fills
// it.
void WindowDecorListMediator::completed() {
    BaseWindowMediator::completed();
    _ready = _view->windowReadySignal().add(_life.guard([this](BaseWindowView*) { slidIn(); }));
    showWindow();
}

// The previews are created without a level, which puts them in piece mode. The tutorial check
// waits until after the row exists, as it scrolls that row.
void WindowDecorListMediator::slidIn() {
    std::vector<std::shared_ptr<DecorUpgradePreviewView>> previews;
    for (const auto& decor : _decors->decors())
        previews.push_back(std::make_shared<DecorUpgradePreviewView>(Links::WINDOW_DECOR_LIST, decor));
    Parts::fillRow(Parts::previewList(controlClip().get()), previews);
    _tutorDelay = _loop->setTimeout(_life.guard([this] {
        // Zero means that no timer is pending. It is cleared first so that destroy does not cancel
        // a timer that has already fired.
        _tutorDelay = 0;
        tutorialStep();
    }),
                                    TUTOR_DELAY_MS);
}

void WindowDecorListMediator::tutorialStep() {
    const auto controller = tutorialController();
    const auto tutorial = controller ? controller->getTutor(TUTOR) : nullptr;
    if (!tutorial || tutorial->steps() != TUTOR_STEP) return;
    const auto& decors = _decors->decors();
    UIScrollArea* list = Parts::previewList(controlClip().get());
    // The index doubles as the slot's position in the row, because slidIn adds the previews in
    // this same order. Without a list the loop does not run.
    for (size_t i = 0; i < decors.size() && list; ++i) {
        if (decors[i]->asset()->id().value_or("") != TUTOR_PIECE) continue;
        list->scroll()->scrollToPosition(centredScroll(static_cast<int>(i), list->width()), 0,
                                         SCROLL_SECONDS);
        break;
    }
    // The step runs even when the piece or the list was not found; only the scrolling is left out.
    tutorial->manualRunStep();
}

void WindowDecorListMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

// The timer is cancelled while _loop is still at hand, then the guard and the signal connection
// end, and the base teardown comes last.
void WindowDecorListMediator::destroy() {
    if (_tutorDelay) _loop->cancel(_tutorDelay);
    _tutorDelay = 0;
    _life.end();
    _ready.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
