/*
 * Checks which display objects come back when a target request is put to a room, to a UI clip and
 * to fixed handlers. A request carries parameters, each with a predicate over candidates, and may
 * start with seeded results. In the room tests it is dispatched as a notification, the mediators
 * of the living handlers answer, and their finds are added behind the seeds. The UI handler is
 * called directly, with no notification in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/PackControlFixture.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/UIItem.h"
#include "game/model/targetRequest/DisplayTargetConditionParams.h"
#include "game/notify/NtfDisplayTargetRequest.h"
#include "game/view/map/PinPlacementView.h"
#include "game/view/room/RoomViewFixture.h"
#include "game/view/targetRequest/DisplayTargetRequest.h"
#include "game/view/targetRequest/DisplayTargetRequestHandler.h"
#include "game/view/targetRequest/DisplayTargetRequestMediator.h"
#include "game/view/targetRequest/UITargetRequesthandler.h"
#include "platform/display/Quad.h"

using namespace game;
namespace pd = platform::display;

namespace {

using Results = IDisplayTargetRequest::Results;

// What the tutorial's item condition asks: the view of an item with the target's name
// and the same place on (or off) the search list.
std::shared_ptr<IDisplayTargetConditionParams> itemParam(std::shared_ptr<IPlayRoomItemInfo> target) {
    return std::make_shared<DisplayTargetConditionParams>(
        DisplayTarget(target), [target](const DisplayTargetCandidate& candidate) {
            // A candidate is a variant, so get_if yields nullptr for any other kind and the
            // predicate turns it down before reading the info.
            const auto* const* info = std::get_if<const IPlayRoomItemInfo*>(&candidate);
            // Both inStack values are read when the request is made, not when the parameter is
            // built. With oar 1 listed and oar 2 not, the names agree but true differs from false,
            // so oar 2 is refused; once both are listed it matches as well.
            return info && (*info)->name() == target->name() && (*info)->inStack() == target->inStack();
        });
}

// What the action condition asks: the named UI item of a clip that has one.
std::shared_ptr<IDisplayTargetConditionParams> uiParam(const std::string& name) {
    return std::make_shared<DisplayTargetConditionParams>(
        DisplayTarget(name), [name](const DisplayTargetCandidate& candidate) {
            const auto* const* clip = std::get_if<const UIClip*>(&candidate);
            // The clip is only the candidate that gets tested; the answer is the display object of
            // its named item.
            return clip && (*clip)->getUIItem(name) != nullptr;
        });
}

// What show-me-how asks of the map: a pin view; no handler here offers one.
std::shared_ptr<IDisplayTargetConditionParams> pinParam() {
    return std::make_shared<DisplayTargetConditionParams>(
        DisplayTarget(std::string("pier")), [](const DisplayTargetCandidate& candidate) {
            return std::holds_alternative<const PinPlacementView*>(candidate);
        });
}

class RoomTargetRequestTest : public roomviewtest::RoomViewFixture {
public:
    void SetUp() override {
        RoomViewFixture::SetUp();
        in.map<NtfDisplayTargetRequest>().asSingleton();
        in.map<platform::mvc::MediatorMap>().toValue(*mediators);
        // Mapped for the interface, so the room's handler and the FixedHandler objects below get
        // the same mediator.
        mediators->map<IDisplayTargetRequestHandler>().toMediator<DisplayTargetRequestMediator>();
    }
    Results ask(IDisplayTargetRequest::Params params, Results seeded = {}) {
        auto request = std::make_shared<DisplayTargetRequest>(std::move(params), std::move(seeded));
        // The results are read straight after dispatch, so handlers have to answer within the
        // call. With no handler alive the seeds come back unchanged.
        in.getInstance<NtfDisplayTargetRequest>()->dispatch(request);
        return request->requestResults();
    }
};

class UITargetRequestTest : public controlstest::PackControlFixture {};

}  // namespace

TEST_F(RoomTargetRequestTest, TheRoomAnswersWithTheItemViewsOnlyWhileItsMediatorLives) {
    const auto seed = std::make_shared<pd::Quad>(1, 1);
    EXPECT_EQ(ask({pinParam()}, {seed}), Results{seed}) << "no room: only what was seeded";

    shown();
    const auto oar1 = itemOfClip("item:oar_01");
    const auto oar2 = itemOfClip("item:oar_02");
    ASSERT_TRUE(oar1 && oar2) << [&] {
        std::string names;
        for (const auto& item : info->container()->allItems()) names += item->clipName() + " ";
        return names;
    }();
    // Listing only the first oar makes the two items differ in inStack while they share a name.
    listed(oar1);
    const auto oar1View = viewOf(*oar1).sharedSelf();
    const auto oar2View = viewOf(*oar2).sharedSelf();

    // The other oar is not on the list, so it is not the listed oar's target.
    EXPECT_EQ(ask({itemParam(oar1)}, {seed}), (Results{seed, oar1View}));
    // Accepted by two parameters, a view is answered twice.
    EXPECT_EQ(ask({itemParam(oar1), itemParam(oar1)}), (Results{oar1View, oar1View}));
    // Now both oars agree in name and list state, so a parameter made from the first one accepts
    // the second too.
    listed(oar2);
    const Results both = ask({itemParam(oar1)});
    EXPECT_EQ(both.size(), 2u);
    EXPECT_TRUE(std::find(both.begin(), both.end(), oar2View) != both.end());
    // Neither predicate accepts an item info, so the room finds nothing and, with no seeds given,
    // the result is empty.
    EXPECT_EQ(ask({pinParam(), uiParam("oar")}), Results{}) << "a room offers item infos only";

    // Taking the view off the stage ends its mediator, and the same parameter that found two views
    // before now finds none.
    display.stage().removeChild(view.get());
    EXPECT_EQ(ask({itemParam(oar1)}), Results{}) << "the room's mediator is gone";
}

TEST_F(UITargetRequestTest, TheUIHandlerAnswersTheNamedItemOfItsClipNeverTheClip) {
    using namespace uipacktest;
    using namespace controlstest;
    const auto clip = clipOf(
        pack(json::array({uipacktest::clip("control", json::array({text("btn_play"), text("lbl")}))})));
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->getUIItem("btn_play"), nullptr);
    const pd::DisplayObject* button = clip->getUIItem("btn_play")->displayObject();

    UITargetRequesthandler handler(clip);
    // One of the three can match: "missing" names no item of the clip, and the pin predicate
    // refuses a clip.
    DisplayTargetRequest request({uiParam("btn_play"), uiParam("missing"), pinParam()});
    request.appendList(*handler.getDisplayTargetsList(request.requestParams()));
    ASSERT_EQ(request.requestResults().size(), 1u);
    EXPECT_EQ(request.requestResults()[0].get(), button);

    // A handler without a clip still returns a list, an empty one, so its caller can use the
    // answer without a null check.
    UITargetRequesthandler none(nullptr);
    EXPECT_TRUE(none.getDisplayTargetsList({uiParam("btn_play")})->list().empty());
}

namespace {

// A handler that always answers with its one object.
struct FixedHandler final : IDisplayTargetRequestHandler {
    struct List final : IDisplayTargetsList {
        Results found;
        Results list() const override { return found; }
    };
    // One object per handler, so a result tells which handler gave it.
    std::shared_ptr<pd::DisplayObject> object = std::make_shared<pd::Quad>(1, 1);
    std::shared_ptr<IDisplayTargetsList> getDisplayTargetsList(
        const IDisplayTargetRequest::Params&) const override {
        // The parameters are ignored: the pin request of the test below is accepted by no room
        // item, yet this handler answers it.
        auto answer = std::make_shared<List>();
        answer->found = {object};
        return answer;
    }
};

}  // namespace

TEST_F(RoomTargetRequestTest, HandlersAnswerInTheOrderTheirMediatorsCameAfterTheSeeds) {
    const auto seed = std::make_shared<pd::Quad>(1, 1);
    const auto first = std::make_shared<FixedHandler>();
    const auto second = std::make_shared<FixedHandler>();
    // Mediated in the reverse of their names, so the expected order can come only from the order
    // of mediation.
    mediators->mediate(second);
    mediators->mediate(first);
    EXPECT_EQ(ask({pinParam()}, {seed}), (Results{seed, second->object, first->object}));
    // Dropping one handler leaves the other answering, and the seed of the earlier request does
    // not carry over to the next.
    mediators->unmediate(*second);
    EXPECT_EQ(ask({pinParam()}), (Results{first->object}));
    mediators->unmediate(*first);
}
