/*
 * Turns a zip's bytes into a keyframe library through a reader that reports by signals.
 * taskCompleted() connects both signals before it starts the read, and whichever handler runs
 * drops both connections and completes the item.
 */
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"

#include <exception>

#include "game/model/assets/keyframeData/KeyframeLibrary.h"

namespace game {

void KeyframeZipResourceItem::inject(platform::mvc::Injector& in) {
    ResourceItem::inject(in);
    in.fill(_eventLoop);
}

void KeyframeZipResourceItem::taskCompleted(const AssetData& data) {
    _dynamicData = data.value();
    if (!_dynamicData.isBytes()) return complete(AssetTask::shownAddress(fullUrl()) + ": no data");
    _reader = std::make_unique<platform::anim::KeyframeLibraryReader>(*_eventLoop);
    _loaded = _reader->loaded.add(this, &KeyframeZipResourceItem::onLoaded);
    _failed = _reader->failed.add(this, &KeyframeZipResourceItem::onFailed);
    _reader->read(_dynamicData.asBytes(), AssetTask::shownAddress(fullUrl()));
}

void KeyframeZipResourceItem::stopReading() {
    _loaded.reset();
    _failed.reset();
}

void KeyframeZipResourceItem::onLoaded(const std::shared_ptr<platform::anim::KeyframeAnimLibrary>& library) {
    stopReading();
    try {
        // The wrapper may throw. The raw library is then disposed of here, because dispose()
        // reaches it only through _library.
        _library = std::make_shared<KeyframeLibrary>(library);
    } catch (const std::exception& e) {
        // No animator to run its movies on (no display list is running).
        library->dispose();
        return complete(AssetTask::shownAddress(fullUrl()) + ": " + e.what());
    }
    _dynamicData = Value::null();
    complete();
}

void KeyframeZipResourceItem::onFailed(const std::string& error) {
    stopReading();
    complete(error);
}

void KeyframeZipResourceItem::dispose() {
    // Disconnecting before the cancel keeps a late signal from completing an item that is being
    // disposed of.
    stopReading();
    if (_reader) _reader->cancel();
    if (_library) {
        // Keyframe items hold this same library object, so its contents go for them too.
        _library->library()->dispose();
        _library.reset();
    }
    ResourceItem::dispose();
}

}  // namespace game
