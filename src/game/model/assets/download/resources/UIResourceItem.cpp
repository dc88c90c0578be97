/*
 * Builds a UI library from a pack's bytes or archive and completes when the library reports
 * success or failure. Three listeners join them: one passes element requests to the UI factory,
 * the other two end the load. What happens on removal depends on the library's cashedType flag: an
 * unflagged library is destroyed, while a flagged one stays with its factory link and loses only
 * its clip.
 */
#include "game/model/assets/download/resources/UIResourceItem.h"

#include <any>
#include <exception>
#include <string>

#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/xmlui/UIElementRequest.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/Environment.h"
#include "game/model/assets/UIFactory.h"
#include "game/model/assets/download/CashedResourceList.h"
#include "platform/core/Error.h"
#include "platform/display/Event.h"

namespace game {

using platform::display::Event;

namespace {

std::string messageOf(const std::exception& e) {
    if (const auto* error = dynamic_cast<const platform::core::Error*>(&e)) return error->message();
    return e.what();
}

}  // namespace

void UIResourceItem::inject(platform::mvc::Injector& in) {
    ResourceItem::inject(in);
    in.fill(_assetEnvironmentRoot, _uiFactory, _appEnvironment);
}

void UIResourceItem::taskCompleted(const AssetData& data) {
    // Either form of data is enough. With an archive and no bytes, the library gets an empty
    // vector beside the archive.
    const bool bytes = data.value().isBytes() && !data.value().asBytes().empty();
    if (!data.archive() && !bytes) return complete("The UI pack " + fullUrl() + " gave no data");
    try {
        _library = std::make_shared<UILibrary>(_assetEnvironmentRoot,
                                               bytes ? data.value().asBytes() : std::vector<uint8_t>{},
                                               data.archive(), fullUrl());
    } catch (const std::exception& e) {
        return complete("The UI pack " + fullUrl() + " cannot be read: " + messageOf(e));
    }
    // The bytes live on in the library's archive; the item need not keep a second copy.
    _dynamicData = Value::null();

    // The factory, not the item: a cached library keeps its link after the item is disposed.
    _factoryListener = _library->addScopedEventListener<UIElementRequest>(
        UIElementRequest::UI_ELEMENT_REQUEST,
        [factory = _uiFactory](UIElementRequest& request) { factory->elementRequestHandler(request); });
    // These two capture the item itself, so they are dropped as soon as the load ends or the item
    // goes.
    _completeListener =
        _library->addScopedEventListener(Event::COMPLETE, [this](Event& e) { libraryCompleteHandler(e); });
    _errorListener =
        _library->addScopedEventListener(UILibrary::ERROR, [this](Event& e) { libraryErrorHandler(e); });
    // Known before loading, which may complete at once and have clips built.
    if (CashedResourceList::isInCashedList(url().url(), *_appEnvironment->proxy()))
        _library->cashedType = true;
    // A listener of a synchronous completion may let go of the item.
    const auto self = shared_from_this();
    try {
        _library->load();
    } catch (const std::exception& e) {
        // An exception can also surface after a synchronous completion has run. The outcome is
        // settled by then, so it is swallowed rather than completing the item again.
        if (completed()) return;
        stopListening();
        complete("The UI pack " + fullUrl() + " cannot be loaded: " + messageOf(e));
    }
}

void UIResourceItem::stopListening() {
    _completeListener.reset();
    _errorListener.reset();
}

void UIResourceItem::libraryCompleteHandler(Event&) {
    stopListening();
    complete();
}

void UIResourceItem::libraryErrorHandler(Event& event) {
    stopListening();
    // The pointer form of any_cast gives null instead of throwing when the event carries no
    // string, and a general message is used then.
    const auto* message = std::any_cast<std::string>(&event.data());
    complete(message ? *message : "The UI pack " + fullUrl() + " failed to load");
}

void UIResourceItem::remove() {
    if (removed()) return;
    // An unflagged library is destroyed at once, without waiting for dispose(). The pointer stays
    // set until then, so library users may still see the destroyed object.
    if (_library && !_library->cashedType) {
        stopListening();
        _factoryListener.reset();
        _library->destroy();
        // Tells dispose() not to destroy the library a second time.
        _libraryDestroyed = true;
    }
    ResourceItem::remove();
}

void UIResourceItem::dispose() {
    if (_library) {
        stopListening();
        if (!_library->cashedType) {
            // The factory link is cut before the destruction, so no element request reaches the
            // factory from a library being torn down.
            _factoryListener.reset();
            if (!_libraryDestroyed) _library->destroy();
            _library.reset();
        } else {
            // The library pointer and the factory listener are both kept here, so the library can
            // still have its elements built later.
            _library->destroyOnlyClip();
        }
    }
    ResourceItem::dispose();
}

}  // namespace game
