/*
 * Builds the setting the dialog tests run in, takes it down again, and reads or presses parts of a
 * shown window by path. SetUp goes in layers, since each needs the one before: packs and
 * mediators, the store and profile wiring, the data files, then localization and the common
 * assets. It reads `packs`, `project` and `englishTexts` once, so a test that wants other data
 * must change them before SetUp runs.
 */
#include "DialogFixture.h"

namespace dialogtest {

DialogFixture::DialogFixture() = default;
DialogFixture::~DialogFixture() = default;

void DialogFixture::SetUp() {
    WindowFixture::SetUp();
    mediators->map<game::AcceptWindowView>().toMediator<game::AcceptWindowMediator>();
    mediators->map<game::AcceptWindowItemView>().toMediator<game::AcceptWindowItemMediator>();
    mediators->map<game::InfoWindowView>().toMediator<game::InfoWindowMediator>();
    for (const std::string& name : packs) {
        std::ifstream file(testsupport::contentDir() + "/ui/common/x1/" + name + ".json");
        installPack("common/x1/" + name + ".zip", windowtest::json::parse(file));
    }
    registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
    platform::runtime::LocalStoreRegistry::install(registry.get());
    // The shared pointer has an empty owner and only points at `display`, so the injector can hand
    // it out but never deletes it.
    in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
        std::shared_ptr<platform::display::DisplayList>(), &display));
    wiring.wire(in, clock);
    in.map<game::NtfAtlasItemRemoved>().asSingleton();
    in.map<game::Atlases>().asSingleton();
    in.map<game::NtfBuyTransactionTestClass>().asSingleton();
    // The item finder behind the find button points at what it finds.
    in.map<game::NtfShowMeHowElementUI>().asSingleton();
    in.map<game::NtfRequestToDisposeShowMeHow>().asSingleton();
    in.map<game::NtfScrollToMapViewItemRequested>().asSingleton();
    if (!in.hasMapping<game::NtfReadyPlayOffline>()) in.map<game::NtfReadyPlayOffline>().asSingleton();
    write(dir / "storage" / "common" / "_project.json", project);
    write(dir / "storage" / "localization" / "en" / "texts.txt", englishTexts);
    // The language state belongs to the class, not to an object, so it is cleared here and again
    // in TearDown to keep tests apart.
    game::LocalizationController::resetClassState();
    game::LocalizationController::currentLanguage("en");
    texts = std::make_shared<game::LocalizationController>();
    texts->inject(in);
    texts->register_();
    in.map<game::CommonAssets>().asSingleton();
    const auto common = in.getInstance<game::CommonAssets>();
    // An error ends the wait too, so a failed load is reported with its text. A failure here
    // leaves `items` and `heard` unset; GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(until([&] { return common->ready() || !common->error().empty(); }));
    ASSERT_TRUE(common->ready()) << common->error();
    items = in.getInstance<game::ItemsController>();
    heard = in.getInstance<game::NtfBuyTransactionTestClass>()->add(
        [this](const platform::core::Value& list) { answers.push_back(list.toJson()); });
}

void DialogFixture::TearDown() {
    // The listener writes into this fixture's `answers`, so it is cut off before anything else
    // goes.
    heard = {};
    items.reset();
    texts->remove();
    texts.reset();
    game::LocalizationController::resetClassState();
    wiring.unwire();
    WindowFixture::TearDown();
    registry.reset();
}

auto DialogFixture::item(const std::string& id) -> std::shared_ptr<game::InventoryItemIml> {
    auto made = std::make_shared<game::InventoryItemIml>(items->getItemAsset(id));
    in.injectInto(made);
    made->register_();
    return made;
}

auto DialogFixture::units(const std::vector<std::pair<std::string, int>>& wanted)
    -> game::AcceptWindowView::Transaction {
    game::AcceptWindowView::Transaction out;
    // `item(id)` runs once per pair, so {"lamp", 3} gives three pointers to one object. The count
    // must not be negative, as the cast would turn it into a huge size.
    for (const auto& [id, count] : wanted) out.insert(out.end(), static_cast<size_t>(count), item(id));
    return out;
}

auto DialogFixture::clicked() -> bool {
    // Looks only past the mark: with 3 sounds seen and 5 played, it searches the last two and
    // moves the mark to 5, so asking again at once gives false.
    const auto from = sounds().begin() + static_cast<std::ptrdiff_t>(soundsSeen);
    const bool played =
        std::find(from, sounds().end(), game::BaseWindowMediator::CLICK_SOUND) != sounds().end();
    soundsSeen = sounds().size();
    return played;
}

auto DialogFixture::text(const game::BaseWindowView& window, const std::string& path) -> std::string {
    auto* field = part<game::UITextField>(window, path);
    return field ? field->text() : "<none>";
}

void DialogFixture::click(const game::BaseWindowView& window, const std::string& path) {
    auto* button = part<game::UIButton>(window, path);
    ASSERT_NE(button, nullptr) << path;
    // Fires the signal directly, without looking at whether the button is visible or touchable.
    button->onClick().dispatch(button);
}

}  // namespace dialogtest
