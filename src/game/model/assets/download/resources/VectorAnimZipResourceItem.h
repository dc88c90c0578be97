#pragma once

#include <memory>

#include "game/model/assets/download/ResourceItem.h"
#include "platform/anim/VectorAnimClip.h"
#include "platform/anim/VectorAnimConverter.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace game {

// A converted-vector-animation zip. The item completes as soon as its bytes are in,
// before the conversion has started: users get it with `content` empty and `library`
// none, and either take `library` at once when it is there or listen for the
// converter's "complete" (the item heard it first, so `library` is set by then).
// When the conversion ends the clip of the bundle's root timeline (named like the
// bundle) is `library` and the only child of `content`. A conversion that fails, or a
// bundle without its root timeline, is reported once ("Error load resource <address>")
// and leaves the converter failed, so users that wait for `library` can stop.
class VectorAnimZipResourceItem final : public ResourceItem {
public:
    VectorAnimZipResourceItem(AssetUrl url, std::shared_ptr<AssetTask> task);

    void inject(platform::mvc::Injector& in) override;

    // None until the conversion has ended, and after a failed one.
    const std::shared_ptr<platform::anim::VectorAnimClip>& library() const { return _library; }
    const std::shared_ptr<platform::display::Sprite>& content() const { return _content; }
    const std::shared_ptr<platform::anim::VectorAnimConverter>& converter() const { return _converter; }
    void setConverter(std::shared_ptr<platform::anim::VectorAnimConverter> converter) {
        _converter = std::move(converter);
    }
    // Whether the conversion failed (or could not start): no `library` will come.
    bool conversionFailed() const { return _conversionFailed; }

protected:
    void taskCompleted(const AssetData& data) override;
    void dispose() override;

private:
    void onConverted();
    void conversionFailedWith(const std::string& reason);
    void stopListening();

    std::shared_ptr<platform::runtime::EventLoop> _eventLoop;
    std::shared_ptr<ErrorReportSender> _errorReports;
    std::shared_ptr<platform::display::Sprite> _content = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<platform::anim::VectorAnimConverter> _converter;
    std::shared_ptr<platform::anim::VectorAnimBundle> _bundle;
    std::shared_ptr<platform::anim::VectorAnimTimeline> _timeline;
    std::shared_ptr<platform::anim::VectorAnimClip> _library;
    bool _conversionFailed = false;
    platform::display::ScopedEventListener _complete;
    platform::display::ScopedEventListener _failed;
};

}  // namespace game
