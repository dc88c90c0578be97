/*
 * Extends the loader fixture so that tests can load keyframe descriptions and the packs they name.
 * A pack is built from JSON and written below the test's folder, a refer asks the loader for a
 * description, and the loop turns until that refer is called back.
 */
#include "KeyframeDescriptionFixture.h"

namespace keyframedescriptiontest {

KeyframeDescriptionFixture::KeyframeDescriptionFixture() = default;
KeyframeDescriptionFixture::~KeyframeDescriptionFixture() = default;

void KeyframeDescriptionFixture::SetUp() {
    LoaderFixture::SetUp();
    // This lends out a pointer to a fixture member, so TearDown has to set it back to null before
    // the member is destroyed.
    game::TweenAnimationUtils::useJuggler(&juggler);
    texts->inject(in);
    texts->register_();
    in.map<game::TextStorage>().toValue(texts);
    in.map<game::IKeyframeClipItemFactory>().toSingleton<game::KeyframeClipItemFactory>();
}

void KeyframeDescriptionFixture::TearDown() {
    game::TweenAnimationUtils::useJuggler(nullptr);
    LoaderFixture::TearDown();
}

void KeyframeDescriptionFixture::writePack(const std::string& folder, const std::string& path,
                                           const nlohmann::json& pack) {
    const auto bytes = content::AnimationBuilder::build(pack, path);
    write(dir / folder / path, std::string(bytes.begin(), bytes.end()));
}

auto KeyframeDescriptionFixture::request(const std::string& url, bool inBackground)
    -> std::shared_ptr<loadertest::TestRefer> {
    // The name "it" is the key under which loaded() looks up the item.
    auto refer = std::make_shared<loadertest::TestRefer>(
        std::vector<game::ResourceParam>{{url, game::ResourceType::KEYFRAME_LIBRARY, "it", inBackground}});
    assets->registerRefer(refer);
    return refer;
}

auto KeyframeDescriptionFixture::loaded(const std::shared_ptr<loadertest::TestRefer>& refer)
    -> std::shared_ptr<game::KeyframeResourceItem> {
    // EXPECT doesn't stop the function, so the return below keeps at() from throwing when nothing
    // has arrived.
    EXPECT_TRUE(testsupport::turnUntil(*loop, [&] { return refer->calls == 1; }));
    if (refer->calls != 1) return nullptr;
    return std::dynamic_pointer_cast<game::KeyframeResourceItem>(refer->received.at("it"));
}

}  // namespace keyframedescriptiontest
