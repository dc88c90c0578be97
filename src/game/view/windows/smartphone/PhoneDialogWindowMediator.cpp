/*
 * Plays a phone chat as a chain of timed steps. Once the clip is in and the fade is released, the
 * contact's first message goes into the message list and its answers fill a row with one dot each.
 * A picked answer comes back through the NtfSendAnswer signal, joins the list and starts the timer
 * for the reply, which brings the next message and a new row. A message without answers, or no
 * message at all after an answer, shows the contact offline and then closes the window. The timers
 * and the fade callback run under one life guard, which destroy() renews before it lets go of the
 * lists.
 */
#include "game/view/windows/smartphone/PhoneDialogWindowMediator.h"

#include "game/asset/common/phoneDialogs/AnswerAsset.h"
#include "game/asset/common/phoneDialogs/PhoneMessageAsset.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/settings/ProjectSettingsAsset.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/data/Statistics.h"
#include "game/model/phoneDialogs/PhoneContact.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfSendAnswer.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/EffectsLayer.h"
#include "game/view/FaderEffector.h"
#include "game/view/smartphone/PhoneDialogLines.h"
#include "game/view/smartphone/SmartphoneAnswerSlotView.h"
#include "game/view/smartphone/SmartphoneInfoBlockView.h"
#include "game/view/smartphone/SmartphoneMessageSlotView.h"
#include "game/view/smartphone/SmartphoneRadioSlotView.h"
#include "game/view/smartphone/SmartphoneTexts.h"
#include "game/view/smartphone/SmartphoneTypingBlockView.h"
#include "game/view/windows/smartphone/PhoneDialogWindowView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Random.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"

namespace game {

using platform::controls::LayoutGroup;
using platform::controls::ScrollPolicy;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Rect;

namespace {

// Null when the holder is null, has no "bounds" child or has one that is not a UIShape, so callers
// need only one test.
const UIShape* boundsOf(const DisplayObjectContainer* holder) {
    return holder ? dynamic_cast<const UIShape*>(holder->getChildByName("bounds")) : nullptr;
}

// The panel's "bg" on its "bounds": stretched to it, or only placed and widened.
void fitBackground(DisplayObject* panel, bool height) {
    auto* holder = dynamic_cast<DisplayObjectContainer*>(panel);
    const UIShape* bounds = boundsOf(holder);
    DisplayObject* bg = holder ? holder->getChildByName("bg") : nullptr;
    if (!bounds || !bg) return;
    const Rect& r = bounds->rectangle();
    bg->setX(r.x);
    bg->setY(r.y);
    bg->setWidth(r.width);
    if (height) bg->setHeight(r.height);
}

// An area without a shape gives a zero rectangle, so the callers can read width and height without
// a check.
Rect areaBounds(const UIScrollArea* area) {
    const UIShape* bounds = area ? area->boundsShape() : nullptr;
    return bounds ? bounds->rectangle() : Rect{};
}

// Both kinds pack their children from the top left; the centring of short answer rows is done by
// moving the scroll area, not by the layout.
std::shared_ptr<LayoutGroup> group(const char* name, bool vertical, float gap) {
    std::shared_ptr<platform::controls::LinearLayout> layout;
    if (vertical) {
        auto column = std::make_shared<platform::controls::VerticalLayout>();
        column->setHorizontalAlign(platform::controls::HorizontalAlign::Left);
        column->setVerticalAlign(platform::controls::VerticalAlign::Top);
        layout = column;
    } else {
        auto row = std::make_shared<platform::controls::HorizontalLayout>();
        row->setHorizontalAlign(platform::controls::HorizontalAlign::Left);
        row->setVerticalAlign(platform::controls::VerticalAlign::Top);
        layout = row;
    }
    layout->setGap(gap);
    auto made = std::make_shared<LayoutGroup>(layout);
    made->setName(name);
    return made;
}

void empty(LayoutGroup& row) {
    // Not disposed here: a button may be emptied out of the row inside its own tap; each
    // slot's mediator lets go of its clip as the slot leaves the stage.
    while (row.numChildren() > 0) row.removeChildAt(row.numChildren() - 1);
}

// The pointer is borrowed from the list and holds only while the child stays in it; an empty list
// gives null.
DisplayObject* lastOf(LayoutGroup& list) {
    return list.numChildren() > 0 ? list.getChildAt(list.numChildren() - 1).get() : nullptr;
}

}  // namespace

PhoneDialogWindowMediator::PhoneDialogWindowMediator() = default;

PhoneDialogWindowMediator::~PhoneDialogWindowMediator() = default;

// The view has to be filled before its contact can be read. Common assets and the effects layer
// are optional here, which is why later uses of both test for null.
void PhoneDialogWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _ntfSendAnswer, _lines, _random);
    fillIfMapped(in, _commonAssets);
    fillIfMapped(in, _effectsLayer);
    _contact = _view->contact();
}

void PhoneDialogWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &PhoneDialogWindowMediator::btn_close_onClick);
}

void PhoneDialogWindowMediator::initialize() {
    // A chat that waited in the queue comes up without the fade its opener lowered: it
    // takes one again, to raise once its clip is in.
    if (!FaderEffector::hasFadeEffect()) FaderEffector::fadeIn();
    // The handler holds a bare this, so the connection must not outlive the mediator; destroy()
    // resets it.
    _answerSent =
        _ntfSendAnswer->add([this](const std::shared_ptr<AnswerAsset>& answer) { onAnswer(answer); });
    BaseWindowMediator::initialize();
}

// Counts the UTF-16 units of a UTF-8 text from its lead bytes. Continuation bytes (10xxxxxx) are
// skipped, and a lead byte from 0xf0 up starts a four-byte character, which takes a surrogate
// pair. So "é" (c3 a9) counts 1, and an emoji of four bytes counts 2.
size_t PhoneDialogWindowMediator::utf16Length(const std::string& text) {
    size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xc0) == 0x80) continue;
        units += byte >= 0xf0 ? 2 : 1;
    }
    return units;
}

// Takes the first answer's width for all of them and adds the gaps between, less 10. Three answers
// of 180 give 540 plus two gaps minus 10. The count must be at least 1, since 0 would give a
// negative width.
float PhoneDialogWindowMediator::centredRowWidth(size_t count, float firstWidth) {
    const auto n = static_cast<float>(count);
    return n * firstWidth + ANSWER_GAP * (n - 1) - 10;
}

Rect PhoneDialogWindowMediator::answerScrollAreaBounds() const {
    return areaBounds(_answerArea);
}
Rect PhoneDialogWindowMediator::radioScrollAreaBounds() const {
    return areaBounds(_dotsArea);
}
Rect PhoneDialogWindowMediator::messageScrollAreaBounds() const {
    return areaBounds(_messageArea);
}

std::string PhoneDialogWindowMediator::contactName() const {
    return _contact->name();
}

// Falls back to an empty name while the common records or their project settings are absent.
std::string PhoneDialogWindowMediator::heroine() const {
    const auto& records = _commonAssets ? _commonAssets->records() : nullptr;
    return records && records->projectSettingsAsset() ? records->projectSettingsAsset()->phoneHeroine() : "";
}

void PhoneDialogWindowMediator::recordCase(const char* type, const std::string& contact) {
    platform::core::Value args = platform::core::Value::object();
    args.set(DIALOG_ID, contact);
    // The local is not read again: whatever it does happens in its construction and at the end of
    // this scope.
    const Statistics::Case recorded{StatisticsEvent(type, args)};
}

void PhoneDialogWindowMediator::completed() {
    BaseWindowMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return;
    fitFrame();
    addBackdrop();
    if (auto* top = dynamic_cast<DisplayObjectContainer*>(clip->getChildByName("top_bar")))
        if (auto* ava = dynamic_cast<DisplayObjectContainer*>(top->getChildByName("ava"))) {
            if (auto* name = dynamic_cast<UITextField*>(ava->getChildByName("contact_name"))) {
                name->setAlign(platform::display::HorizontalAlign::Left,
                               platform::display::VerticalAlign::Center);
                name->setText(SmartphoneTexts::text(contactName(), "name"));
            }
            if (auto* status = dynamic_cast<UITextField*>(ava->getChildByName("contact_status_txt"))) {
                status->setAlign(platform::display::HorizontalAlign::Center,
                                 platform::display::VerticalAlign::Center);
                status->setText(SmartphoneTexts::text(SmartphoneTexts::STATUS_ONLINE));
            }
        }
    if (_effectsLayer) _effectsLayer->clearAll();
    recordCase(OPEN_CASE, contactName());
    // The groups must exist before start() can run, because start() gives up without a message
    // list. The guard ties the callback to the life that destroy() renews, as the fade may end
    // after the window is gone.
    setUpScrollAreas();
    FaderEffector::release(_life.guard([this] { start(); }));
    showWindow();
}

void PhoneDialogWindowMediator::fitFrame() {
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (DisplayObject* border = clip->getChildByName("phone_border")) {
        // The border is stretched over the whole window bounds, so as a touch target it could take
        // taps meant for the controls.
        border->setTouchable(false);
        if (const auto* bounds = dynamic_cast<const UIShape*>(clip->getChildByName("bounds"))) {
            const Rect& r = bounds->rectangle();
            border->setX(r.x);
            border->setY(r.y);
            border->setWidth(r.width);
            border->setHeight(r.height);
        }
    }
    fitBackground(clip->getChildByName("top_bar"), false);
    fitBackground(clip->getChildByName("content_panel"), true);
    fitBackground(clip->getChildByName("answer_panel"), false);
}

// Puts a black quad of twice the screen's size behind everything in the view: the fallback of 1334
// by 750 gives 2668 by 1500. Its x cancels the view's own offset. The view's height is read after
// the quad has been added, so the quad counts in it if the view is measured by its children.
void PhoneDialogWindowMediator::addBackdrop() {
    const float width = _screenSize ? static_cast<float>(_screenSize->uiSize().width()) : 1334.f;
    const float height = _screenSize ? static_cast<float>(_screenSize->uiSize().height()) : 750.f;
    _backdrop = std::make_shared<platform::display::Quad>(width * 2, height * 2, 0x000000);
    _backdrop->setName("backdrop");
    _view->addChildAt(_backdrop, 0);
    _backdrop->setX(-_view->x());
    _backdrop->setY(-_view->height() / 4);
}

// Each group is made only when its scroll area was found, so a test of _messages, _answers or
// _dots also covers the matching area pointer. Those pointers are borrowed from the clip.
void PhoneDialogWindowMediator::setUpScrollAreas() {
    const std::shared_ptr<UIClip>& clip = controlClip();
    auto* content = dynamic_cast<DisplayObjectContainer*>(clip->getChildByName("content_panel"));
    auto* answers = dynamic_cast<DisplayObjectContainer*>(clip->getChildByName("answer_panel"));
    _messageArea = content ? dynamic_cast<UIScrollArea*>(content->getChildByName("message_list")) : nullptr;
    _answerArea = answers ? dynamic_cast<UIScrollArea*>(answers->getChildByName("answer_list")) : nullptr;
    _dotsArea = answers ? dynamic_cast<UIScrollArea*>(answers->getChildByName("answer_flag_list")) : nullptr;
    if (_messageArea) {
        const UIShape* panel = boundsOf(content);
        const Rect bounds = messageScrollAreaBounds();
        auto& scroll = *_messageArea->scroll();
        // The width comes from the whole content panel when it has bounds, while the height stays
        // that of the list area.
        scroll.setSize(panel ? panel->rectangle().width : bounds.width, bounds.height);
        scroll.setVerticalScrollPolicy(ScrollPolicy::Auto);
        scroll.setHorizontalScrollPolicy(ScrollPolicy::Off);
        scroll.setHasElasticEdges(false);
        _messages = group("messages", true, 0);
        _messageArea->addContainer(_messages);
    }
    if (_answerArea) {
        const Rect bounds = answerScrollAreaBounds();
        auto& scroll = *_answerArea->scroll();
        scroll.setSize(bounds.width, bounds.height);
        scroll.setHorizontalScrollPolicy(ScrollPolicy::Auto);
        scroll.setVerticalScrollPolicy(ScrollPolicy::Off);
        _answers = group("answers", false, ANSWER_GAP);
        _answerArea->addContainer(_answers);
        // buildAnswerRow() moves this area to centre short rows, so the place given by the layout
        // is kept for the long ones.
        _answerHomeX = _answerArea->x();
    }
    if (_dotsArea) {
        const Rect bounds = radioScrollAreaBounds();
        auto& scroll = *_dotsArea->scroll();
        scroll.setSize(bounds.width, bounds.height);
        scroll.setHorizontalScrollPolicy(ScrollPolicy::Off);
        scroll.setVerticalScrollPolicy(ScrollPolicy::Off);
        // The dots mirror the answers and are not for dragging, so neither touches nor either
        // scroll direction is on.
        scroll.setIgnoresTouches(true);
        _dots = group("dots", false, 0);
        _dotsArea->addContainer(_dots);
    }
}

// Lays the group out at once, so that sizes read right afterwards are current. The slots inside
// the group keep a callback to this; a shared pointer there would make group and slot own each
// other, and a weak one turns a late call into nothing.
void PhoneDialogWindowMediator::relayout(const std::weak_ptr<LayoutGroup>& weak) {
    if (const auto list = weak.lock()) {
        list->invalidate();
        list->validate();
    }
}

// The info block goes in first, which makes the opening message child 1, the one scroll()
// measures. A null answer asks the contact for that opening message; if there is none,
// buildAnswerRow() does nothing.
void PhoneDialogWindowMediator::start() {
    if (!_messages || _closing) return;
    const std::weak_ptr<LayoutGroup> list = _messages;
    _messages->addChild(std::make_shared<SmartphoneInfoBlockView>(contactName(), [list] { relayout(list); }));
    buildAnswerRow(messageStep(nullptr));
}

// Adds the message that follows the answer and returns it, or null when there is none. Of several
// contact messages in a row only the newest keeps its tail. A typing line must be gone before this
// runs, or it would be the last child and hide that run from the test.
std::shared_ptr<PhoneMessageAsset> PhoneDialogWindowMediator::messageStep(const AnswerAsset* answer) {
    auto message = _contact->nextMessage(answer);
    if (!message || !_messages) return nullptr;
    if (auto* last = dynamic_cast<SmartphoneMessageSlotView*>(lastOf(*_messages));
        last && last->isContactMessage())
        last->hideTail();
    _messages->addChild(std::make_shared<SmartphoneMessageSlotView>(SmartphoneMessageSlotView::MESSAGE,
                                                                    contactName(), message));
    relayout(_messages);
    audioPlayer()->startPlayEffect(RECEIVE_SOUND);
    scroll();
    return message;
}

// Prefers the fixed "bounds" shape, since the panel's own width can depend on what it holds;
// without a panel it is 0.
float PhoneDialogWindowMediator::answerPanelWidth() const {
    const std::shared_ptr<UIClip>& clip = controlClip();
    auto* panel =
        clip ? dynamic_cast<DisplayObjectContainer*>(clip->getChildByName("answer_panel")) : nullptr;
    const UIShape* bounds = boundsOf(panel);
    return bounds ? bounds->rectangle().width : (panel ? panel->width() : 0);
}

void PhoneDialogWindowMediator::buildAnswerRow(const std::shared_ptr<PhoneMessageAsset>& message) {
    if (!message) return;
    if (_answers) empty(*_answers);
    // A message that offers no answers ends the chat. This test also guarantees the first child
    // whose width is read below.
    if (message->answers().empty()) {
        goOffline();
        return;
    }
    if (!_answers || !_dots) return;
    const std::weak_ptr<LayoutGroup> row = _answers;
    for (const auto& answer : message->answers())
        _answers->addChild(
            std::make_shared<SmartphoneAnswerSlotView>(contactName(), answer, [row] { relayout(row); }));
    relayout(_answers);
    const size_t count = message->answers().size();
    const float panel = answerPanelWidth();
    // Up to three answers are centred, more start from the layout's place and scroll. With a panel
    // of 640 and three answers of 180, the width is 530 plus two gaps, so x becomes 55 minus one
    // gap.
    if (count <= 3) {
        const float width = centredRowWidth(count, _answers->getChildAt(0)->width());
        _answerArea->setX((panel - width) / 2);
    } else {
        _answerArea->setX(_answerHomeX);
    }
    // The area is reused for every row, so an offset left from scrolling the last one would hide
    // the first answers.
    _answerArea->scroll()->setHorizontalScrollPosition(0);

    empty(*_dots);
    const std::weak_ptr<LayoutGroup> dots = _dots;
    for (size_t i = 0; i < count; ++i)
        _dots->addChild(std::make_shared<SmartphoneRadioSlotView>([dots] { relayout(dots); }));
    relayout(_dots);
    // Dots have no gap, so their row is just the count times one width: four dots of 20 in a panel
    // of 640 start at 280.
    _dotsArea->setX((panel - static_cast<float>(count) * _dots->getChildAt(0)->width()) / 2);
    scroll();
}

// Shows the player's answer and schedules the reply. The contact is asked for the same next
// message here, in replyDelayMs() and in messageStep(), so the flow relies on nextMessage() giving
// the same result when repeated.
void PhoneDialogWindowMediator::onAnswer(const std::shared_ptr<AnswerAsset>& answer) {
    if (!answer || !_messages || _closing) return;
    if (auto* last = dynamic_cast<SmartphoneMessageSlotView*>(lastOf(*_messages));
        last && !last->isContactMessage())
        last->hideTail();
    _messages->addChild(std::make_shared<SmartphoneMessageSlotView>(SmartphoneMessageSlotView::ANSWER,
                                                                    contactName(), answer));
    relayout(_messages);
    audioPlayer()->startPlayEffect(SEND_SOUND);
    scroll();

    // A pending reply is replaced, not joined by a second one. The callback holds the answer by
    // shared pointer, so it is still there when the timer fires.
    stop(_replyTimer);
    _replyTimer = after(replyDelayMs(*answer) / 1000.0, [this, answer] { replyStep(answer); });
    // With the row emptied, no other answer can be picked from it while the reply is due.
    if (_answers) empty(*_answers);
    if (_dots) empty(*_dots);
    stop(_typingTimer);
    // Typing is shown only if a reply exists. Its delay is drawn apart from the reply's, so the
    // reply may come first; replyStep() then cancels it.
    if (_contact->nextMessage(answer.get()))
        _typingTimer = after(static_cast<double>(_random->range(0, TYPING_DELAY_MAX_MS)) / 1000.0,
                             [this] { showTyping(); });
}

// A random pause plus a share for each UTF-16 unit of the coming text, so longer messages take
// longer. With no next message the delay is 0 and the chat goes on to its end.
int PhoneDialogWindowMediator::replyDelayMs(const AnswerAsset& answer) const {
    const auto next = _contact->nextMessage(&answer);
    if (!next) return 0;
    const std::string text = SmartphoneTexts::text(contactName(), next->id().value_or(""));
    return static_cast<int>(_random->range(REPLY_DELAY_MIN_MS, REPLY_DELAY_MAX_MS)) +
           REPLY_MS_PER_UNIT * static_cast<int>(utf16Length(text));
}

void PhoneDialogWindowMediator::showTyping() {
    _typingTimer.reset();
    if (!_messages) return;
    const std::weak_ptr<LayoutGroup> list = _messages;
    _typingLine = std::make_shared<SmartphoneTypingBlockView>(
        contactName(), [list] { relayout(list); }, true);
    _messages->addChild(_typingLine);
    relayout(_messages);
    scroll();
}

// Swaps the typing line for the real message. The typing timer is stopped first, or a late one
// would add its line below the reply.
void PhoneDialogWindowMediator::replyStep(const std::shared_ptr<AnswerAsset>& answer) {
    _replyTimer.reset();
    stop(_typingTimer);
    if (_typingLine && lastOf(*_messages) == _typingLine.get()) _messages->removeChild(_typingLine.get());
    _typingLine.reset();
    relayout(_messages);
    const auto message = messageStep(answer.get());
    // A missing message has to be caught here, because buildAnswerRow() ignores null and the chat
    // would stay open with no answers to pick.
    if (!message || message->answers().empty())
        goOffline();
    else
        buildAnswerRow(message);
    scroll();
}

// A running close timer marks that the end has begun, so a second call adds nothing. Both timers
// start here, so CLOSE_SECONDS counts from this moment and not from the change of status.
void PhoneDialogWindowMediator::goOffline() {
    if (_closeTimer || !_messages) return;
    const std::weak_ptr<LayoutGroup> list = _messages;
    _messages->addChild(std::make_shared<SmartphoneTypingBlockView>(
        contactName(), [list] { relayout(list); }, false));
    relayout(_messages);
    _offlineTimer = after(OFFLINE_STATUS_SECONDS, [this] {
        _offlineTimer.reset();
        scroll();
        const std::shared_ptr<UIClip>& clip = controlClip();
        auto* top = clip ? dynamic_cast<DisplayObjectContainer*>(clip->getChildByName("top_bar")) : nullptr;
        auto* ava = top ? dynamic_cast<DisplayObjectContainer*>(top->getChildByName("ava")) : nullptr;
        if (!ava) return;
        if (DisplayObject* marker = ava->getChildByName("contact_status")) marker->setVisible(false);
        if (auto* status = dynamic_cast<UITextField*>(ava->getChildByName("contact_status_txt")))
            status->setText(SmartphoneTexts::text(SmartphoneTexts::STATUS_OFFLINE));
    });
    _closeTimer = after(CLOSE_SECONDS, [this] { closingStep(); });
}

// Shared end for the close button and the close timer. The flag is set first, so whichever comes
// second does nothing, and start() and onAnswer() also stop at it.
void PhoneDialogWindowMediator::closingStep() {
    if (_closing) return;
    _closing = true;
    stop(_replyTimer);
    stop(_typingTimer);
    stop(_offlineTimer);
    stop(_closeTimer);
    // Everything needed after closeWindow() is copied into locals beforehand, so the closing line
    // does not depend on members that destroy() may have let go.
    const std::string contact = contactName();
    recordCase(CLOSE_CASE, contact);
    const auto lines = _lines;
    const auto windows = windowsList();
    const std::string speaker = heroine();
    closeWindow(std::string(CLOSE_SOUND));
    // The closing line opens over the chat as it slides out.
    if (const auto line = lines->lineWindow(speaker, contact, END_LINE, {})) windows->addWindow(line);
}

void PhoneDialogWindowMediator::btn_close_onClick(UIButton*) {
    closingStep();
}

// Moves the list on by one step rather than to its end. The step is the height of child 1 cut to a
// whole number: at position 300 with a child 87.6 high, the target is 387. The area is validated
// first so that it counts the line just added.
void PhoneDialogWindowMediator::scroll() {
    if (!_messageArea || !_messages || _messages->numChildren() < 2) return;
    auto& area = *_messageArea->scroll();
    area.invalidate();
    area.validate();
    const float step = static_cast<float>(static_cast<int>(_messages->getChildAt(1)->height()));
    area.scrollToPosition(area.horizontalScrollPosition(), area.verticalScrollPosition() + step,
                          SCROLL_SECONDS);
}

// Takes seconds, so callers divide their milliseconds: 1500 becomes 1.5. The timer is returned
// because stop() needs it to take it off the juggler.
std::shared_ptr<platform::display::DelayedCall> PhoneDialogWindowMediator::after(double seconds,
                                                                                 std::function<void()> call) {
    auto timer = std::make_shared<platform::display::DelayedCall>(_life.guard(std::move(call)), seconds);
    TweenAnimationUtils::juggler().add(timer);
    return timer;
}

// Clears the caller's pointer as well, so stopping twice is harmless and a null timer means none
// is pending. With no current juggler the timer is only dropped.
void PhoneDialogWindowMediator::stop(std::shared_ptr<platform::display::DelayedCall>& timer) {
    if (!timer) return;
    if (platform::display::Juggler* juggler = TweenAnimationUtils::currentJuggler())
        juggler->remove(timer.get());
    timer.reset();
}

void PhoneDialogWindowMediator::destroy() {
    // The life is renewed before anything is released, so guarded callbacks do not meet
    // half-cleared members.
    _life.renew();
    stop(_replyTimer);
    stop(_typingTimer);
    stop(_offlineTimer);
    stop(_closeTimer);
    _answerSent = {};
    if (_backdrop) {
        _view->removeChild(_backdrop.get());
        _backdrop.reset();
    }
    _typingLine.reset();
    _messages.reset();
    _answers.reset();
    _dots.reset();
    // These point into the clip without owning it, so they are cleared before the base class tears
    // the window down.
    _messageArea = _answerArea = _dotsArea = nullptr;
    BaseWindowMediator::destroy();
}

}  // namespace game
