#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../model/cases/StoryFixture.h"
#include "game/asset/common/phoneDialogs/PhoneContactAsset.h"
#include "game/asset/common/phoneDialogs/PhoneContactAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/PhoneDialogTableRecord.h"
#include "game/model/phoneDialogs/PhoneContact.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/notify/NtfSendAnswer.h"
#include "game/view/smartphone/PhoneContactController.h"
#include "game/view/smartphone/PhoneDialogLines.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "game/view/windows/smartphone/PhoneDialogWindowView.h"
#include "platform/core/Log.h"

using namespace game;
using storytest::Strings;

namespace {

// The contacts: two on 1.1's completion (the first has no status and so waits for the
// completion), one on 1.2's start, one without messages on 1.2's completion.
const char* const CONTACTS = R"("phoneContact": [
  {"name": "vera", "onEvent": {"type": "quest", "value": "1.1"},
   "phoneMessage": [{"name": "m1", "answer": [{"name": "a1", "next": "m2"}, {"name": "a2", "next": "m9"}]},
                    {"name": "m2", "answer": {"name": "lone", "next": "m1"}}]},
  {"name": "oleg", "onEvent": {"type": "quest", "status": "completed", "value": "1.1"},
   "phoneMessage": {"name": "m1"}},
  {"name": "early", "onEvent": {"type": "quest", "status": "started", "value": "1.2"},
   "phoneMessage": {"name": "m1"}},
  {"name": "silent", "onEvent": {"type": "quest", "status": "completed", "value": "1.2"}},
  {"name": "nobody", "phoneMessage": [{"name": "m1", "answer": [{"name": "a1", "next": "m2"}]}]}
], )";

// The heroine's lines as test windows: each remembers what it says and its callback.
struct Lines final : PhoneDialogLines {
    struct Line {
        std::string text;
        std::function<void()> onDestroy;
        std::shared_ptr<IWindow> window;
    };
    std::vector<Line> shown;
    std::shared_ptr<IWindow> lineWindow(const std::string& character, const std::string& contact,
                                        const std::string& message,
                                        std::function<void()> onDestroy) override {
        auto window = screenstest::ScreensFixture::window(
            "line_" + contact, std::make_shared<StandartWindowDisplayParams>(true));
        shown.push_back({character + ": " + contact + "/" + message, std::move(onDestroy), window});
        return window;
    }
};

struct PhoneContacts : storytest::StoryFixture {
    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
    std::shared_ptr<PhoneContactController> controller;

    void SetUp() override {
        StoryFixture::SetUp();
        const std::string common = storytest::COMMON;
        project = common;
        project.insert(project.find(R"("item": [)"), CONTACTS);
        in.map<NtfSendAnswer>().asSingleton();
        in.map<PhoneDialogLines>().toValue(std::static_pointer_cast<PhoneDialogLines>(lines));
        in.map<PhoneContactController>().asSingleton();
        startStory();
        controller = in.getInstance<PhoneContactController>();
    }
    std::shared_ptr<PhoneContactAsset> contactAsset(const std::string& name) {
        for (const auto& record : in.getInstance<CommonAssets>()->phoneContactsAssest()->list())
            if (record->id() == name) return std::dynamic_pointer_cast<PhoneContactAsset>(record);
        return nullptr;
    }
    int sounds(const std::string& url) {
        int count = 0;
        for (const auto& sound : audio->startedSounds()) count += sound == url ? 1 : 0;
        return count;
    }
    std::vector<std::string> chats() {
        std::vector<std::string> out;
        for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
            for (const auto& window : *list)
                if (const auto chat = std::dynamic_pointer_cast<PhoneDialogWindowView>(window))
                    out.push_back(chat->contact()->name());
        return out;
    }
    std::shared_ptr<PhoneDialogTableRecord> record(const std::string& contact) {
        return recordOf<PhoneDialogTableRecord>(DataTableType::PHONE_DIALOG, {contact});
    }
};

}  // namespace

// The walk of a chain: the first message also after answers, an answer to the message
// its "next" names, none for a name that is not this contact's (even when another
// contact has it), and a single answer object that is no list offers nothing.
TEST_F(PhoneContacts, TheModelWalksTheContactsOwnMessages) {
    const auto vera = std::make_shared<PhoneContact>(contactAsset("vera"));
    in.injectInto(vera);
    vera->register_();
    const auto first = vera->nextMessage();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id(), "m1");
    ASSERT_EQ(first->answers().size(), 2u);
    const auto second = vera->nextMessage(first->answers()[0].get());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->id(), "m2");
    EXPECT_TRUE(second->answers().empty()) << "one answer object outside a list";
    EXPECT_EQ(vera->nextMessage()->id(), "m1");
    EXPECT_EQ(vera->nextMessage(first->answers()[1].get()), nullptr) << "m9 is nobody's";
    const auto nobody = contactAsset("nobody");
    EXPECT_EQ(nobody->eventParams().targetID(), std::nullopt);
    EXPECT_EQ(&nobody->eventParams().event(), &EventType::NONE);
    EXPECT_EQ(&nobody->eventParams().status(), &EventStatus::COMPLETED);
    EXPECT_EQ(&contactAsset("vera")->eventParams().status(), &EventStatus::COMPLETED) << "no status given";
    EXPECT_EQ(vera->nextMessage(nobody->messages()->getFirst()->answers()[0].get())->id(), "m2")
        << "the answer's next is looked up among vera's messages";
}

// The record is made at registration with "completed" false; setting it is one case.
TEST_F(PhoneContacts, TheRecordIsMadeAtRegistrationAndCompletionIsItsOwnCase) {
    EXPECT_FALSE(record("oleg")->isExists());
    const auto oleg = std::make_shared<PhoneContact>(contactAsset("oleg"));
    in.injectInto(oleg);
    oleg->register_();
    ASSERT_TRUE(record("oleg")->isExists());
    EXPECT_FALSE(oleg->completed());
    clearCases();
    oleg->setCompleted(true);
    EXPECT_TRUE(record("oleg")->completed());
    const Strings cases = pendingCases();
    ASSERT_EQ(cases.size(), 1u);
    EXPECT_EQ(cases[0].rfind("phone_dialog_completed:", 0), 0u) << cases[0];
}

// A completion plays the sound at once; the notice waits until the last of three open
// windows has gone; only the first matching contact writes; 400 ms after the notice has
// gone the chat is added with its record made.
TEST_F(PhoneContacts, TheNoticeWaitsForTheLastWindowThenTheChatFollows) {
    std::vector<std::shared_ptr<IWindow>> open;
    for (const char* name : {"w1", "w2", "w3"}) {
        open.push_back(window(name, std::make_shared<StandartWindowDisplayParams>(true)));
        windows->addWindow(open.back());
    }
    finish("1.1");
    EXPECT_EQ(sounds(PhoneContactController::NOTIFICATION_SOUND), 1);
    EXPECT_EQ(controller->pendingNotices(), 1u);
    windows->removeWindow(open[2]);
    windows->removeWindow(open[1]);
    EXPECT_TRUE(lines->shown.empty()) << "one window is still open";
    windows->removeWindow(open[0]);
    ASSERT_EQ(lines->shown.size(), 1u) << "oleg, second for 1.1, never writes";
    EXPECT_EQ(lines->shown[0].text, "assistant_hopeful: vera/notice");
    EXPECT_TRUE(windows->windowActive(lines->shown[0].window));

    EXPECT_FALSE(record("vera")->isExists());
    lines->shown[0].onDestroy();
    windows->removeWindow(lines->shown[0].window);
    juggler.advanceTime(0.39);
    EXPECT_TRUE(chats().empty());
    juggler.advanceTime(0.02);
    EXPECT_EQ(chats(), Strings{"vera"});
    ASSERT_TRUE(record("vera")->isExists());
    EXPECT_FALSE(record("vera")->completed());
}

// A contact of a started quest never writes; a contact without messages is skipped and
// reported, with no sound and no notice; a name the configuration lacks writes nothing.
TEST_F(PhoneContacts, ContactsThatCannotWriteAreSkipped) {
    std::vector<std::string> errors;
    platform::core::Log::setSink([&](platform::core::LogLevel level, const std::string& line) {
        if (level == platform::core::LogLevel::Error) errors.push_back(line);
    });
    finish("1.1");
    const auto notice = window("notice", std::make_shared<StandartWindowDisplayParams>(true));
    windows->addWindow(notice);
    windows->removeWindow(notice);
    ASSERT_EQ(lines->shown.size(), 1u);
    lines->shown.clear();
    const int before = sounds(PhoneContactController::NOTIFICATION_SOUND);
    finish("1.2");
    EXPECT_FALSE(controller->contactWrites("ghost"));
    EXPECT_TRUE(controller->contactWrites("silent"));
    platform::core::Log::setSink(nullptr);
    EXPECT_EQ(sounds(PhoneContactController::NOTIFICATION_SOUND), before);
    EXPECT_EQ(controller->pendingNotices(), 0u);
    EXPECT_EQ(errors, (Strings{"the phone contact silent has no messages: its chat cannot open",
                               "the phone contact silent has no messages: its chat cannot open"}));
}

// The controller does not read the record: a contact marked completed writes again.
TEST_F(PhoneContacts, AContactMarkedCompletedStillWrites) {
    const auto vera = std::make_shared<PhoneContact>(contactAsset("vera"));
    in.injectInto(vera);
    vera->register_();
    vera->setCompleted(true);
    finish("1.1");
    EXPECT_EQ(controller->pendingNotices(), 1u);
    EXPECT_EQ(sounds(PhoneContactController::NOTIFICATION_SOUND), 1);
}
