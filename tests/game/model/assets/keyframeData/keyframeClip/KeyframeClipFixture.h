/*
 * Gives the clip tests short builders for both halves of a clip: display objects on one side and
 * the matching XML description on the other. The fixture joins the two, since clipOf() takes
 * description text and a movie and returns a registered clip. The two sides meet by name, so a
 * child of the movie must carry the name its element has in the description.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/application/ApplicationConfig.h"
#include "game/model/Environment.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/keyframeData/KeyframeXMLLibrary.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClip.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemFactory.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeViewParts.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace keyframecliptest {

// A white picture of the size.
inline std::shared_ptr<platform::display::Texture> white(int width, int height) {
    // Four bytes a pixel, all at 255, so a 10 by 10 picture takes 400 bytes.
    return platform::display::Texture::fromPixels(
        width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 255));
}

// Returns the same object under its own type, so a call can be nested in another builder without a
// cast.
template <class T>
std::shared_ptr<T> named(std::shared_ptr<T> object, const std::string& name, float x = 0, float y = 0) {
    object->setName(name);
    object->setPosition(x, y);
    return object;
}

// The picture is a square of the given side, with a texture of its own.
inline std::shared_ptr<platform::display::Image> picture(const std::string& name, float x = 0, float y = 0,
                                                         int size = 10) {
    return named(std::make_shared<platform::display::Image>(white(size, size)), name, x, y);
}

// A plain box of the size, named and placed.
inline std::shared_ptr<platform::display::Quad> box(const std::string& name, float x, float width,
                                                    float height = 10) {
    return named(std::make_shared<platform::display::Quad>(width, height), name, x);
}

// An environment whose only platform key is the scale factor.
class ScaledEnvironment : public game::Environment {
public:
    // keys() is static because it runs before the base is constructed.
    explicit ScaledEnvironment(double scaleFactor) : game::Environment(keys(scaleFactor)) {}

private:
    static platform::core::Value keys(double scaleFactor) {
        auto keys = platform::core::Value::object();
        keys.set(SYSTEM_SCALE_FACTOR, scaleFactor);
        return keys;
    }
};

// Children are added in the order given, so the first one lies at the bottom. A description lists
// them the other way round, top first.
inline std::shared_ptr<platform::display::Sprite> sprite(
    const std::string& name, std::vector<std::shared_ptr<platform::display::DisplayObject>> children = {},
    float x = 0, float y = 0) {
    auto holder = named(std::make_shared<platform::display::Sprite>(), name, x, y);
    for (auto& child : children) holder->addChild(child);
    return holder;
}

// An "element" child with its ui_type (none when empty).
inline std::string element(const std::string& name, const std::string& libraryName,
                           const std::string& uiType = "", const std::string& more = "") {
    // Names and values go in as they are, without escaping, so they must already be valid XML
    // text. The last argument is raw markup for further children, such as the result of
    // property().
    std::string xml = "<element name=\"" + name + "\" libraryName=\"" + libraryName + "\">";
    if (!uiType.empty()) xml += "<property name=\"ui_type\">" + uiType + "</property>";
    return xml + more + "</element>";
}

// The class name is what clipOf() is given to choose the item; the library name is what an element
// refers to. Children are joined markup in file order.
inline std::string libraryItem(const std::string& className, const std::string& libraryName,
                               const std::string& children = "") {
    return "<libraryItem class=\"" + className + "\" libraryName=\"" + libraryName + "\">" + children +
           "</libraryItem>";
}

// A "property" child of an element.
inline std::string property(const std::string& name, const std::string& value) {
    return "<property name=\"" + name + "\">" + value + "</property>";
}

// The real loader and environment (scale factor 1) with the game's item factory and the
// view's parts as the game maps them.
struct KeyframeClipFixture : loadertest::LoaderFixture {
    KeyframeClipFixture();
    ~KeyframeClipFixture() override;
    void SetUp() override;

    // Takes library items without a root element around them.
    std::shared_ptr<game::KeyframeXMLLibrary> describe(const std::string& items);
    // A clip as the description item makes one: created, injected, registered.
    std::shared_ptr<game::KeyframeClip> clipOf(const std::string& items, const std::string& className,
                                               std::shared_ptr<platform::display::DisplayObject> movie);
    // Runs the call and returns the message of any standard exception, or "no failure" when it
    // returns normally, so that a test can compare one string in both cases.
    template <class F>
    static std::string failureOf(F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no failure";
    }
};

}  // namespace keyframecliptest
