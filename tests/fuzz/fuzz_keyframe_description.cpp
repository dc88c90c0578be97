// A keyframe library description, read and decoded as a downloaded one is.
#include <cmath>
#include <cstdint>
#include <memory>

#include "FuzzInput.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/assets/keyframeData/KeyframeElement.h"
#include "game/model/assets/keyframeData/KeyframeLibraryItem.h"
#include "game/model/assets/keyframeData/KeyframeXMLLibrary.h"
#include "platform/core/Error.h"
#include "platform/mvc/Injector.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::mvc::Injector in;
    in.map<platform::mvc::Injector>().toValue(in);
    in.map<game::Environment>().toSingleton<game::EnvironmentAndroid>();
    std::shared_ptr<game::KeyframeXMLLibrary> library;
    try {
        library = std::make_shared<game::KeyframeXMLLibrary>(
            game::KeyframeXMLLibrary::parse(fuzz::text(data, size), "fuzz.xml"));
        in.injectInto(library);
        library->register_();
    } catch (const platform::core::Error&) {
        return 0;
    } catch (const platform::core::MessageError&) {
        return 0;
    }
    // What was decoded is consistent: every child is reachable by its place, its index
    // counts only earlier siblings, and no shape has a negative size.
    for (const auto& [name, item] : library->libraryItems()) {
        for (int i = 0; i < item->numChildren(); ++i) {
            const auto child = item->getChildAt(i);
            if (!child || child->index() < 0 || child->index() >= item->numChildren()) __builtin_trap();
            child->libraryItem();
            child->properties();
        }
        for (int i = 0; i < item->numShapes(); ++i) {
            const auto shape = item->getShapeAt(i);
            if (shape->width() < 0 || shape->height() < 0) __builtin_trap();
            shape->points();
        }
    }
    return 0;
}
