/*
 * Adds the clip's own mappings to the loader fixture and turns description text into registered
 * libraries and clips, where clipOf() builds on describe() and both rely on the injector that
 * SetUp() has filled.
 */
#include "KeyframeClipFixture.h"

namespace keyframecliptest {

KeyframeClipFixture::KeyframeClipFixture() = default;
KeyframeClipFixture::~KeyframeClipFixture() = default;

// The base sets up first; the mappings added here must be in place before a clip is injected.
void KeyframeClipFixture::SetUp() {
    LoaderFixture::SetUp();
    in.map<game::IKeyframeClipItemFactory>().toSingleton<game::KeyframeClipItemFactory>();
    in.map<game::KeyframeViewParts>().toValue(game::ApplicationConfig::keyframeViewParts());
}

auto KeyframeClipFixture::describe(const std::string& items) -> std::shared_ptr<game::KeyframeXMLLibrary> {
    // The items are wrapped in one root element, as an XML document must have exactly one.
    auto library = std::make_shared<game::KeyframeXMLLibrary>(
        game::KeyframeXMLLibrary::parse("<library>" + items + "</library>", "test.xml"));
    in.injectInto(library);
    library->register_();
    return library;
}

auto KeyframeClipFixture::clipOf(const std::string& items, const std::string& className,
                                 std::shared_ptr<platform::display::DisplayObject> movie)
    -> std::shared_ptr<game::KeyframeClip> {
    auto clip = std::make_shared<game::KeyframeClip>(describe(items), className, std::move(movie));
    in.injectInto(clip);
    clip->register_();
    return clip;
}

}  // namespace keyframecliptest
