#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "RoomScoreFont.h"
#include "UIPackBuilder.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/phoneDialogs/PhoneContactAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/data/Statistics.h"
#include "game/model/phoneDialogs/PhoneContact.h"
#include "game/notify/NtfSendAnswer.h"
#include "game/view/smartphone/PhoneDialogLines.h"
#include "game/view/smartphone/SmartphoneAnswerSlotMediator.h"
#include "game/view/smartphone/SmartphoneAnswerSlotView.h"
#include "game/view/smartphone/SmartphoneInfoBlockMediator.h"
#include "game/view/smartphone/SmartphoneInfoBlockView.h"
#include "game/view/smartphone/SmartphoneMessageSlotMediator.h"
#include "game/view/smartphone/SmartphoneMessageSlotView.h"
#include "game/view/smartphone/SmartphoneRadioSlotMediator.h"
#include "game/view/smartphone/SmartphoneRadioSlotView.h"
#include "game/view/smartphone/SmartphoneTypingBlockMediator.h"
#include "game/view/smartphone/SmartphoneTypingBlockView.h"
#include "game/view/windows/smartphone/PhoneDialogWindowMediator.h"
#include "game/view/windows/smartphone/PhoneDialogWindowView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/core/Random.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/ContentDir.h"

using namespace game;
using platform::display::TouchPhase;
using Strings = std::vector<std::string>;

namespace {

// m1 offers four answers: a1 leads to m2 (which has none), a2 nowhere, a3 to a name that
// is no message, a4 back to m1. "quiet" writes one message without answers.
const char* const CONTACT = R"({"name": "c", "phoneMessage": [
  {"name": "m1", "answer": [{"name": "a1", "next": "m2"}, {"name": "a2"}, {"name": "a3", "next": "mx"},
                            {"name": "a4", "next": "m1"}]},
  {"name": "m2"},
  {"name": "m3", "answer": [{"name": "b1", "next": "m2"}, {"name": "b2", "next": "m2"}]}]})";

struct Lines final : PhoneDialogLines {
    Strings said;
    std::shared_ptr<IWindow> lineWindow(const std::string& character, const std::string& contact,
                                        const std::string& message, std::function<void()>) override {
        said.push_back(character + ": " + contact + "/" + message);
        return nullptr;
    }
};

struct PhoneChat : windowtest::WindowFixture {
    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
    std::shared_ptr<PhoneDialogWindowView> chat;
    std::shared_ptr<NtfSendAnswer> sent;

    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;

    void SetUp() override {
        WindowFixture::SetUp();
        // The chat logs its opening and closing in the change log.
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        Statistics::init();
        const auto bytes = content::UIPackBuilder::buildFile(
            testsupport::contentDir() + "/ui/common/x1/window_phone_dialog.json",
            content::RoomScoreFont::fontFolders());
        const auto file = dir / "app/common/x1/window_phone_dialog.zip";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        in.map<NtfSendAnswer>().asSingleton();
        sent = in.getInstance<NtfSendAnswer>();
        in.map<PhoneDialogLines>().toValue(std::static_pointer_cast<PhoneDialogLines>(lines));
        if (!in.hasMapping<platform::core::Random>())
            in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(3));
        mediators->map<PhoneDialogWindowView>().toMediator<PhoneDialogWindowMediator>();
        mediators->map<SmartphoneMessageSlotView>().toMediator<SmartphoneMessageSlotMediator>();
        mediators->map<SmartphoneAnswerSlotView>().toMediator<SmartphoneAnswerSlotMediator>();
        mediators->map<SmartphoneRadioSlotView>().toMediator<SmartphoneRadioSlotMediator>();
        mediators->map<SmartphoneInfoBlockView>().toMediator<SmartphoneInfoBlockMediator>();
        mediators->map<SmartphoneTypingBlockView>().toMediator<SmartphoneTypingBlockMediator>();
    }
    void TearDown() override {
        if (chat && chat->parent()) display.stage().removeChild(chat.get());
        chat.reset();
        WindowFixture::TearDown();
        Statistics::disconnect();
        platform::runtime::LocalStoreRegistry::install(nullptr);
    }

    std::shared_ptr<PhoneContactAsset> asset(const char* source = CONTACT) {
        return std::make_shared<PhoneContactAsset>(std::make_shared<AssetEnvironment>("common", nullptr),
                                                   platform::core::Value::fromJson(source));
    }
    // The chat on the stage, its pack in and the first turn shown.
    void open(const char* source = CONTACT) {
        chat = std::make_shared<PhoneDialogWindowView>(std::make_shared<PhoneContact>(asset(source)));
        display.stage().addChild(chat);
        ASSERT_TRUE(loaded(*chat));
        ASSERT_TRUE(until([&] { return messages() && messages()->numChildren() > 1; }));
    }
    platform::display::DisplayObjectContainer* child(platform::display::DisplayObjectContainer* parent,
                                                     const char* name) {
        return parent ? dynamic_cast<platform::display::DisplayObjectContainer*>(parent->getChildByName(name))
                      : nullptr;
    }
    // A group of the chat: its scroll area in its panel, the group in the area.
    platform::controls::LayoutGroup* group(const char* panel, const char* area, const char* name) {
        if (!chat || !chat->rootClip()) return nullptr;
        auto* scroll = dynamic_cast<UIScrollArea*>(child(child(chat->rootClip().get(), panel), area));
        return scroll ? dynamic_cast<platform::controls::LayoutGroup*>(
                            scroll->scroll()->content().getChildByName(name))
                      : nullptr;
    }
    platform::controls::LayoutGroup* messages() { return group("content_panel", "message_list", "messages"); }
    platform::controls::LayoutGroup* answerRow() { return group("answer_panel", "answer_list", "answers"); }
    platform::controls::LayoutGroup* dotsRow() { return group("answer_panel", "answer_flag_list", "dots"); }
    UIScrollArea* area(const char* panel, const char* name) {
        return dynamic_cast<UIScrollArea*>(child(child(chat->rootClip().get(), panel), name));
    }
    // The message list as the kinds of its elements: "info", "message:m1", "answer:a1",
    // "typing", "offline".
    Strings conversation() {
        Strings out;
        const auto& list = *messages();
        for (int i = 0; i < list.numChildren(); ++i) {
            auto* child = list.getChildAt(i).get();
            if (dynamic_cast<SmartphoneInfoBlockView*>(child)) out.push_back("info");
            if (auto* bubble = dynamic_cast<SmartphoneMessageSlotView*>(child))
                out.push_back(bubble->type() + ":" + bubble->messageId());
            if (auto* line = dynamic_cast<SmartphoneTypingBlockView*>(child))
                out.push_back(line->isAbonentTyping() ? "typing" : "offline");
        }
        return out;
    }
    Strings answers() {
        Strings out;
        const auto& row = *answerRow();
        for (int i = 0; i < row.numChildren(); ++i) out.push_back(row.getChildAt(i)->name());
        return out;
    }
    std::shared_ptr<AnswerAsset> answer(const std::string& name) {
        const auto& row = *answerRow();
        for (int i = 0; i < row.numChildren(); ++i)
            if (auto* slot = dynamic_cast<SmartphoneAnswerSlotView*>(row.getChildAt(i).get());
                slot && row.getChildAt(i)->name() == name)
                return slot->asset();
        ADD_FAILURE() << "no answer " << name;
        return nullptr;
    }
    // Advances the clock in steps of 10 ms until `done` holds; the milliseconds it took.
    template <class Done>
    int msUntil(Done done, int limit = 20000) {
        for (int ms = 0; ms <= limit; ms += 10) {
            if (done()) return ms;
            advance(0.01);
        }
        return -1;
    }
    std::string status() {
        auto* ava = dynamic_cast<platform::display::DisplayObjectContainer*>(
            dynamic_cast<platform::display::DisplayObjectContainer*>(
                chat->rootClip()->getChildByName("top_bar"))
                ->getChildByName("ava"));
        return dynamic_cast<UITextField*>(ava->getChildByName("contact_status_txt"))->text() +
               (ava->getChildByName("contact_status")->visible() ? " (marker)" : "");
    }
};

}  // namespace

// The first turn: the info block, the first message, four answers from the row's home x.
// An answer leading to a message without answers: the player's bubble, the typing line
// within 500 ms, the reply after 600 to 3000 ms and 20 ms a text unit, then the offline
// line; the status turns 400 ms later and the window closes 8 s after the offline line,
// handing over to the heroine's closing line.
TEST_F(PhoneChat, AnAnswerIsRepliedToThenTheContactGoesOfflineAndTheChatCloses) {
    open();
    EXPECT_EQ(conversation(), (Strings{"info", "message:m1"}));
    EXPECT_EQ(answers(), (Strings{"a1", "a2", "a3", "a4"}));
    EXPECT_EQ(dotsRow()->numChildren(), 4);
    EXPECT_EQ(status(), "window_smartphone/status_online/text (marker)");

    sent->dispatch(answer("a1"));
    EXPECT_EQ(conversation(), (Strings{"info", "message:m1", "answer:a1"}));
    EXPECT_TRUE(answers().empty());
    EXPECT_EQ(dotsRow()->numChildren(), 0);
    const int typing = msUntil([&] { return conversation().back() == "typing"; });
    EXPECT_GE(typing, 0);
    EXPECT_LE(typing, 510);
    const int reply = typing + msUntil([&] { return conversation().back() != "typing"; });
    const int units = static_cast<int>(std::string("smartphone_dialogs/c/m2").size());
    EXPECT_GE(reply, 600 + 20 * units - 10);
    EXPECT_LE(reply, 3000 + 20 * units + 10);
    EXPECT_EQ(conversation(), (Strings{"info", "message:m1", "answer:a1", "message:m2", "offline"}))
        << "the typing line left before the reply";
    EXPECT_EQ(status(), "window_smartphone/status_online/text (marker)");
    const int offline = msUntil([&] { return status() == "window_smartphone/status_offline/text"; });
    EXPECT_NEAR(offline, 400, 20);
    EXPECT_TRUE(lines->said.empty());
    const int closed = offline + msUntil([&] { return !lines->said.empty(); });
    EXPECT_NEAR(closed, 8000, 30);
    EXPECT_EQ(lines->said, Strings{": c/end_replic"}) << "no common data: no heroine named";
    EXPECT_TRUE(chat->closing());
}

// An answer without "next", and one whose "next" is no message: no typing line, the
// offline line at once.
TEST_F(PhoneChat, AnAnswerLeadingNowhereEndsTheChatAtOnce) {
    for (const char* name : {"a2", "a3"}) {
        open();
        sent->dispatch(answer(name));
        advance(0.01);
        EXPECT_EQ(conversation(), (Strings{"info", "message:m1", std::string("answer:") + name, "offline"}))
            << name;
        display.stage().removeChild(chat.get());
        chat.reset();
    }
}

// The close button while a reply is pending: the reply never shows (nor the typing line
// still to come), and the closing line follows at once.
TEST_F(PhoneChat, ClosingWhileAReplyIsPendingDropsTheReply) {
    open();
    sent->dispatch(answer("a1"));
    auto* close = dynamic_cast<UIButton*>(chat->rootClip()->getChildByName("btn_close"));
    ASSERT_NE(close, nullptr);
    close->onClick().dispatch(close);
    EXPECT_EQ(lines->said, Strings{": c/end_replic"});
    close->onClick().dispatch(close);
    EXPECT_EQ(lines->said.size(), 1u) << "the closing step runs once";
    advance(6);
    EXPECT_EQ(conversation(), (Strings{"info", "message:m1", "answer:a1"}));
    EXPECT_EQ(std::count(sounds().begin(), sounds().end(), PhoneDialogWindowMediator::CLOSE_SOUND), 1);
}

// One to three answers are centred: n slot widths, 20 between, less 10; four or more
// start at the row's home x. The dots are always centred.
TEST_F(PhoneChat, FewAnswersAreCentredAndManyStartAtHome) {
    EXPECT_EQ(PhoneDialogWindowMediator::centredRowWidth(1, 300), 290);
    EXPECT_EQ(PhoneDialogWindowMediator::centredRowWidth(3, 300), 930);
    open();
    UIScrollArea* answersArea = area("answer_panel", "answer_list");
    UIScrollArea* dotsArea = area("answer_panel", "answer_flag_list");
    const float home = answersArea->x();
    const float dot = dotsRow()->getChildAt(0)->width();
    const float panel = 1054;
    EXPECT_FLOAT_EQ(dotsArea->x(), (panel - 4 * dot) / 2);
    // a4 leads back to m1: the same four again, from home.
    sent->dispatch(answer("a4"));
    ASSERT_GE(msUntil([&] { return answerRow()->numChildren() == 4; }), 0);
    EXPECT_FLOAT_EQ(answersArea->x(), home);
    display.stage().removeChild(chat.get());

    open(R"({"name": "c", "phoneMessage": [
      {"name": "m3", "answer": [{"name": "b1", "next": "m2"}, {"name": "b2", "next": "m2"}]}, {"name": "m2"}]})");
    answersArea = area("answer_panel", "answer_list");
    const float width = answerRow()->getChildAt(0)->width();
    EXPECT_FLOAT_EQ(width, 300) << "the slot's marker";
    EXPECT_FLOAT_EQ(answersArea->x(), (panel - (2 * width + 20 - 10)) / 2);
    EXPECT_FLOAT_EQ(area("answer_panel", "answer_flag_list")->x(),
                    (panel - 2 * dotsRow()->getChildAt(0)->width()) / 2);
}

// A first message without answers: the offline line at once, the status 400 ms later.
TEST_F(PhoneChat, AFirstMessageWithoutAnswersGoesOfflineAtOnce) {
    open(R"({"name": "c", "phoneMessage": {"name": "m1"}})");
    EXPECT_EQ(conversation(), (Strings{"info", "message:m1", "offline"}));
    EXPECT_TRUE(answers().empty());
    EXPECT_NEAR(msUntil([&] { return status() == "window_smartphone/status_offline/text"; }), 400, 20);
    EXPECT_NEAR(msUntil([&] { return !lines->said.empty(); }), 7600, 30);
}

// The bubbles: a contact's hangs from the left anchor with its tail on the left, the
// player's ends at the right anchor with its tail on the right; each is 30 wider and 28
// higher than its one line; a bubble followed by one of its side loses its tail.
TEST_F(PhoneChat, BubblesFitTheirTextOnTheirSide) {
    open();
    sent->dispatch(answer("a4"));
    ASSERT_GE(msUntil([&] { return conversation().size() == 4 && conversation().back() == "message:m1"; }),
              0);
    const auto& list = *messages();
    auto* first = dynamic_cast<SmartphoneMessageSlotView*>(list.getChildAt(1).get());
    auto* mine = dynamic_cast<SmartphoneMessageSlotView*>(list.getChildAt(2).get());
    ASSERT_TRUE(first && mine);
    const auto part = [](SmartphoneMessageSlotView* bubble, const char* name) {
        return bubble->rootClip()->getChildByName(name);
    };
    for (auto* bubble : {first, mine}) {
        const bool contact = bubble->isContactMessage();
        auto* text = part(bubble, "content_msg");
        auto* bg = part(bubble, contact ? "msg_bg" : "player_msg_bg");
        auto* tail = part(bubble, contact ? "msg_bg_tail" : "player_msg_bg_tail");
        EXPECT_FLOAT_EQ(bg->width(), text->width() + 30);
        EXPECT_FLOAT_EQ(bg->height(), text->height() + 28);
        EXPECT_FLOAT_EQ(bg->x(), text->x() - 10);
        EXPECT_FLOAT_EQ(tail->y(), bg->y() + bg->height() - tail->height() - 3);
        EXPECT_FALSE(part(bubble, contact ? "player_msg_bg" : "msg_bg")->visible());
        if (contact) {
            EXPECT_FLOAT_EQ(text->x(), part(bubble, "msg_ancor")->x() + 10);
            EXPECT_FLOAT_EQ(tail->x(), bg->x() - tail->width() + 6);
        } else {
            EXPECT_FLOAT_EQ(tail->x(), bg->x() + bg->width() - 14);
        }
    }
    EXPECT_FALSE(first->tailHidden()) << "the player's bubble came between";
    auto* second = dynamic_cast<SmartphoneMessageSlotView*>(list.getChildAt(3).get());
    EXPECT_FALSE(second->tailHidden());
}

// A text wider than 800 keeps the lines it has at 800 and is narrowed in steps of 4 to
// the last width that keeps them.
TEST(PhoneChatText, ALongTextIsNarrowedInStepsOfFourWhileItKeepsItsLines) {
    platform::display::TextFormat format;
    format.size = 24;
    platform::display::TextField field(100, 30, "", format);
    field.setAutoSize(platform::display::TextFieldAutoSize::BothDirections);
    std::string text;
    while (text.size() < 150) text += "The shells match the coat of the keeper. ";
    field.setText(text);
    ASSERT_GT(field.width(), 1200) << "one line at its own width";
    SmartphoneMessageSlotMediator::fitText(field);
    const float width = field.width();
    const float height = field.height();
    EXPECT_LT(width, 800);
    EXPECT_EQ(static_cast<int>(800 - width) % 4, 0);
    field.setWidth(800);
    EXPECT_FLOAT_EQ(field.height(), height) << "as many lines as at 800";
    field.setWidth(width - 4);
    EXPECT_GT(field.height(), height) << "4 narrower takes a line more";

    platform::display::TextField shortOne(100, 30, "On my way.", format);
    shortOne.setAutoSize(platform::display::TextFieldAutoSize::BothDirections);
    const float own = shortOne.width();
    SmartphoneMessageSlotMediator::fitText(shortOne);
    EXPECT_FLOAT_EQ(shortOne.width(), own);
    EXPECT_FALSE(shortOne.isHtmlText());
}

// The time under a bubble: two digits in every field, as the formatter writes none.
TEST(PhoneChatText, TheTimeHasTwoDigitsInEveryField) {
    // 2027-03-05 09:05:07 UTC; the formatter reads UTC without a clock.
    EXPECT_EQ(SmartphoneMessageSlotMediator::timeText(1804237507000), "05/03/27    09:05:07");
    EXPECT_EQ(SmartphoneMessageSlotMediator::timeText(1830297599000), "31/12/27    23:59:59");
}

// 16-bit units: one for a character of the basic plane, two for one beyond it.
TEST(PhoneChatText, RepliesWaitTwentyMillisecondsA16BitUnit) {
    EXPECT_EQ(PhoneDialogWindowMediator::utf16Length("abc"), 3u);
    EXPECT_EQ(PhoneDialogWindowMediator::utf16Length("Вера"), 4u);
    EXPECT_EQ(PhoneDialogWindowMediator::utf16Length("ok \xF0\x9F\x93\xB1"), 5u);
}

// A touch on an answer: fewer than 20 moves ending within 20 units sends it (with the
// send sound); a touch that ended 25 units away, or moved 20 times, sends nothing. Every
// button shows whether the answer sent was its own.
TEST_F(PhoneChat, ATapSendsTheAnswerADragDoesNot) {
    open();
    Strings heard;
    const platform::mvc::ScopedConnection listening =
        sent->add([&](const std::shared_ptr<AnswerAsset>& a) { heard.push_back(a->id().value_or("")); });
    const auto slot = answerRow()->getChildAt(1);
    const auto touch = [&](TouchPhase phase, float x, float y) {
        auto finger = std::make_shared<platform::display::Touch>(1);
        finger->setPhase(phase);
        finger->setTapCount(1);
        finger->setPosition(x, y);
        finger->setTarget(slot);
        platform::display::TouchEvent event({finger}, false, false);
        slot->dispatchEvent(event);
    };
    const auto sends = [&] {
        return std::count(sounds().begin(), sounds().end(), SmartphoneAnswerSlotMediator::SEND_SOUND);
    };
    const auto before = sends();
    touch(TouchPhase::Began, 100, 100);
    touch(TouchPhase::Moved, 125, 100);
    touch(TouchPhase::Ended, 125, 100);
    touch(TouchPhase::Began, 100, 100);
    for (int i = 0; i < 20; ++i) touch(TouchPhase::Moved, 101, 100);
    touch(TouchPhase::Ended, 101, 100);
    EXPECT_TRUE(heard.empty());
    touch(TouchPhase::Began, 100, 100);
    for (int i = 0; i < 19; ++i) touch(TouchPhase::Moved, 100 + static_cast<float>(i) / 4, 103);
    touch(TouchPhase::Ended, 104, 103);
    EXPECT_EQ(heard, Strings{"a2"});
    EXPECT_EQ(sends(), before + 1);
}

// The typing line cycles one, two, three dots and none, a step every 350 ms.
TEST_F(PhoneChat, TheTypingLineCyclesItsDots) {
    open();
    sent->dispatch(answer("a1"));
    ASSERT_GE(msUntil([&] { return conversation().back() == "typing"; }), 0);
    auto* line =
        dynamic_cast<SmartphoneTypingBlockView*>(messages()->getChildAt(messages()->numChildren() - 1).get());
    auto* text = dynamic_cast<UITextField*>(line->rootClip()->getChildByName("info_txt"));
    const std::string base = text->text();
    EXPECT_EQ(base, "smartphone_dialogs/c/name window_smartphone/typing/text");
    EXPECT_GT(line->height(), 0);
    Strings seen;
    for (int i = 0; i < 4; ++i) {
        advance(0.35);
        seen.push_back(text->text().substr(base.size()));
    }
    EXPECT_EQ(seen, (Strings{".", "..", "...", ""}));
}
