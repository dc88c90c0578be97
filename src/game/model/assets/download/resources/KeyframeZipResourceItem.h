#pragma once

#include <memory>

#include "game/model/assets/download/ResourceItem.h"
#include "platform/anim/KeyframeLibraryReader.h"
#include "platform/mvc/Signal.h"

namespace game {

class KeyframeLibrary;

// A keyframe-animation library zip. Its bytes go to the runtime's reader; the item
// completes when the reader is done, with the library, or with the reader's error (as
// it does when no bytes came). The bytes are let go once the library is there.
class KeyframeZipResourceItem final : public ResourceItem {
public:
    using ResourceItem::ResourceItem;

    void inject(platform::mvc::Injector& in) override;
    // None before completion, after a failed load and after disposal.
    const std::shared_ptr<KeyframeLibrary>& library() const { return _library; }

protected:
    void taskCompleted(const AssetData& data) override;
    void dispose() override;

private:
    void onLoaded(const std::shared_ptr<platform::anim::KeyframeAnimLibrary>& library);
    void onFailed(const std::string& error);
    void stopReading();

    std::shared_ptr<platform::runtime::EventLoop> _eventLoop;
    std::shared_ptr<KeyframeLibrary> _library;
    std::unique_ptr<platform::anim::KeyframeLibraryReader> _reader;
    platform::mvc::ScopedConnection _loaded;
    platform::mvc::ScopedConnection _failed;
};

}  // namespace game
