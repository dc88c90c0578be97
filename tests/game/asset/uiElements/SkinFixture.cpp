/*
 * Extends the base fixture with in-memory profile storage, two currency balances and a windows
 * list, and loads UI packs through the loader. The base is set up first and torn down last, since
 * the steps here use its injector and loader.
 */
#include "SkinFixture.h"

namespace skintest {

SkinFixture::SkinFixture() = default;
SkinFixture::~SkinFixture() = default;

void SkinFixture::SetUp() {
    ControlFixture::SetUp();
    // The fixed seed keeps the random values the same from run to run.
    platform::core::Random random(5);
    game::DataTableType::setUp(1798761600000.0, random);
    in.map<game::DataStorage>().toValue(storage);
    // This row goes into the same rows that RowsStorage::getRecord reads, so the storage can serve
    // the profile.
    game::DataTableType::USER_PROFILE.createRecord(storage->rows, {platform::core::Value("me")})
        ->createRecord();
    in.map<game::PlayerProfileAsset>().toValue(std::make_shared<game::PlayerProfileAsset>(
        recordtest::scope(), recordtest::json(R"({"softCurrency": 300, "hardCurrency": 5})")));
    in.map<game::UserHardCurrencyValue>().asSingleton();
    in.map<game::UserSoftCurrencyValue>().asSingleton();
    hard = in.getInstance<game::UserHardCurrencyValue>();
    soft = in.getInstance<game::UserSoftCurrencyValue>();

    in.map<game::NtfPreloaderCompleted>().asSingleton();
    in.map<game::NtfWindowAdded>().asSingleton();
    in.map<game::NtfWindowRemoved>().asSingleton();
    in.map<game::NtfApplicationScreenChanged>().asSingleton();
    in.map<game::NtfShowMeHowHide>().asSingleton();
    in.map<game::WindowsList>().asSingleton();
    in.map<game::BankWindowFactory>().toValue(game::BankWindowView::factory());
    in.map<game::CurrentScreen>().asSingleton();
    windows = in.getInstance<game::WindowsList>();
    windows->register_();
}

void SkinFixture::TearDown() {
    // The held refers are dropped while the base fixture is still standing.
    _libraries.clear();
    ControlFixture::TearDown();
}

auto SkinFixture::library(const std::string& relative, const json& description)
    -> std::shared_ptr<game::UILibrary> {
    const std::string url = installPack(relative, description);
    auto refer = std::make_shared<loadertest::TestRefer>(
        std::vector<game::ResourceParam>{{url, game::ResourceType::UI_LIBRARY, std::nullopt, false, false}});
    assets->registerRefer(refer);
    // The result for the url is read only after this wait. EXPECT is used because ASSERT needs a
    // function returning void.
    EXPECT_TRUE(until([&] { return refer->calls == 1; }));
    _libraries.push_back(refer);
    const auto item = std::dynamic_pointer_cast<game::UIResourceItem>(refer->received.at(url));
    return item ? item->library() : nullptr;
}

void SkinFixture::installSkins(const json& description) {
    installPack("common/x1/interface_elems.zip", description);
}

// Each call also advances one frame of 1/60 second, so a press and a release fall into separate
// frames.
void SkinFixture::pointer(platform::runtime::PointerEvent::Phase phase, float x, float y) {
    display.handleInput(platform::runtime::PointerEvent{phase, 0, x, y});
    display.advanceTime(1.0 / 60);
}

}  // namespace skintest
