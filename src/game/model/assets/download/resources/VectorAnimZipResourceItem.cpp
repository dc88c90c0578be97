/*
 * Turns the task's zip bytes into a clip in two stages: the item completes first, then the
 * converter runs, and its end event either builds the clip or records the failure. taskCompleted()
 * attaches both listeners before it completes the item or starts the conversion, and both outcomes
 * go through stopListening(). dispose() takes down whatever has been built so far and leaves the
 * base class for last.
 */
#include "game/model/assets/download/resources/VectorAnimZipResourceItem.h"

#include "game/APIDataBase/ErrorReportSender.h"
#include "platform/core/Log.h"

namespace game {

using platform::anim::VectorAnimConverter;
using platform::display::Event;

VectorAnimZipResourceItem::VectorAnimZipResourceItem(AssetUrl url, std::shared_ptr<AssetTask> task)
    : ResourceItem(std::move(url), std::move(task)) {}

void VectorAnimZipResourceItem::inject(platform::mvc::Injector& in) {
    ResourceItem::inject(in);
    in.fill(_eventLoop, _errorReports);
}

void VectorAnimZipResourceItem::taskCompleted(const AssetData& data) {
    // A user may let go of the last hold on the item when it completes.
    const auto self = shared_from_this();
    // The value is null after a failed load and also when the task delivered an archive, so
    // hasBytes is false in both cases.
    _dynamicData = data.value();
    _converter = std::make_shared<VectorAnimConverter>(*_eventLoop);
    _complete = _converter->addScopedEventListenerOnce(Event::COMPLETE, [this](Event&) { onConverted(); });
    _failed = _converter->addScopedEventListenerOnce(
        VectorAnimConverter::FAILED, [this](Event&) { conversionFailedWith(_converter->error()); });
    const bool hasBytes = _dynamicData.isBytes();
    // Before the conversion starts: users wait for the clip.
    if (hasBytes)
        complete();
    else
        complete(AssetTask::shownAddress(fullUrl()) + ": no data");
    // complete() runs the users' handlers, and one of them may remove the item; dispose() resets
    // the converter, so going on would call through a null pointer.
    if (removed() || !_converter) return;
    // Nothing to convert still runs the converter, so that it ends failed and whoever
    // waits on it hears so.
    _converter->convert(hasBytes ? _dynamicData.asBytes() : Value::Bytes{},
                        AssetTask::shownAddress(fullUrl()));
}

void VectorAnimZipResourceItem::stopListening() {
    _complete.reset();
    _failed.reset();
}

void VectorAnimZipResourceItem::onConverted() {
    stopListening();
    _bundle = _converter->bundle();
    // The root timeline is looked up by the bundle's own name: a bundle "hero" must hold a
    // timeline "hero". A missing bundle also leaves the pointer null, so one test below covers
    // both failures.
    _timeline = _bundle ? _bundle->getTimeline(_bundle->name()) : nullptr;
    if (!_timeline)
        return conversionFailedWith(AssetTask::shownAddress(fullUrl()) +
                                    ": no timeline named like the bundle \"" +
                                    (_bundle ? _bundle->name() : std::string()) + "\"");
    _library = std::make_shared<platform::anim::VectorAnimClip>(_timeline);
    _content->addChild(_library);
}

void VectorAnimZipResourceItem::conversionFailedWith(const std::string& reason) {
    stopListening();
    _conversionFailed = true;
    platform::core::Log::error("vector animation: " + reason);
    // A load that failed already was reported when the item completed.
    if (!hasError()) _errorReports->sendReport("Error load resource " + AssetTask::shownAddress(fullUrl()));
}

// Each part is tested and then reset, so this works before the data has come, during a conversion
// and after a failed one.
void VectorAnimZipResourceItem::dispose() {
    if (_timeline) {
        _timeline->unload();
        _timeline->dispose();
        _timeline.reset();
    }
    if (_bundle) {
        _bundle->dispose();
        _bundle.reset();
    }
    if (_library) {
        // The clip leaves the sprite before it is disposed, as users may still hold the sprite and
        // should not find a disposed child in it.
        _content->removeChild(_library.get());
        _library->dispose();
        _library.reset();
    }
    if (_dynamicData.isBytes()) _dynamicData = Value::null();
    // The listeners go first, so an event fired while the converter is being disposed cannot reach
    // this item.
    if (_converter) {
        stopListening();
        _converter->dispose();
        _converter.reset();
    }
    ResourceItem::dispose();
}

}  // namespace game
