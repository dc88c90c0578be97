/*
 * Loads a keyframe library in two stages: the description XML first, then the zip it names.
 * taskCompleted() parses the text, checks the rendered source and registers the item as a refer
 * with the loader, which asks resourceList() for the request and answers through
 * resourcesComplete(). There the zip's library is taken and the description decoded before the
 * item completes. Clips made afterwards combine both parts, and dispose() withdraws the refer so
 * that the zip can go.
 */
#include "game/model/assets/download/resources/KeyframeResourceItem.h"

#include <exception>
#include <string_view>

#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/model/assets/keyframeData/keyframeClip/IKeyframeClipItemFactory.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClip.h"
#include "game/model/assets/text/TextStorage.h"
#include "game/utils/PlainPath.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Error.h"

namespace game {

namespace {

constexpr const char* APP_PREFIX = "app:/";

std::string messageOf(const std::exception& e) {
    if (const auto* error = dynamic_cast<const platform::core::Error*>(&e)) return error->message();
    return e.what();
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of whitespace alone ends here, before the length is computed. For "  a.zip\n" the first
    // kept index is 2 and the last 6, so five characters remain.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void KeyframeResourceItem::inject(platform::mvc::Injector& in) {
    ResourceItem::inject(in);
    std::shared_ptr<Assets> assets;
    in.fill(assets, _actorInjector, _textStorage);
    _assets = assets;
}

bool KeyframeResourceItem::isCleanSource(const std::string& address) {
    std::string_view path = address;
    // Only the prefix is cut off, so "app:/anim/a.zip" is checked as "anim/a.zip" under the same
    // rule as a relative address.
    if (path.rfind(APP_PREFIX, 0) == 0) path.remove_prefix(std::string_view(APP_PREFIX).size());
    return PlainPath::isPlainRelative(path);
}

std::shared_ptr<IResourceRefer> KeyframeResourceItem::asRefer() {
    // Shares the item's reference count while pointing at its IResourceRefer base, so holding the
    // refer keeps the whole item alive.
    return std::shared_ptr<IResourceRefer>(shared_from_this(), static_cast<IResourceRefer*>(this));
}

void KeyframeResourceItem::taskCompleted(const AssetData& data) {
    const std::string shown = AssetTask::shownAddress(fullUrl());
    const Value& bytes = data.value();
    if (!bytes.isBytes() || bytes.asBytes().empty()) return complete(shown + ": no data");
    const std::string text(bytes.asBytes().begin(), bytes.asBytes().end());
    _dynamicData = Value::null();
    std::string source;
    try {
        _xml = KeyframeXMLLibrary::parse(text, shown);
        const pugi::xml_node sourceNode = _xml->document_element().child("source");
        if (!sourceNode) return complete(shown + ": the description names no \"source\"");
        // Trimmed after rendering, so whitespace from the XML layout or from the text store can't
        // spoil the address check.
        source = trimmed(_textStorage->createTextItem(sourceNode.text().get())->render());
    } catch (const std::exception& e) {
        return complete(messageOf(e));
    }
    if (!isCleanSource(source))
        return complete(shown + ": the source \"" + source +
                        "\" is not a relative or app:/ address of plain path segments");
    _zipUrl = source;
    // Set before registering, so that a disposal during the call still withdraws the refer.
    _referring = true;
    // The zip may complete on a later turn; resourcesComplete completes the item then.
    try {
        const auto assets = _assets.lock();
        if (!assets) throw platform::core::Error("the asset loader has gone");
        assets->registerRefer(asRefer());
    } catch (const std::exception& e) {
        // Registration failed, so dispose() must not try to remove the refer.
        _referring = false;
        complete(shown + ": " + messageOf(e));
    }
}

void KeyframeResourceItem::resourceList(std::vector<ResourceParam>& list) {
    list.emplace_back(_zipUrl, ResourceType::KEYFRAME_ZIP, std::nullopt, task()->isLoadingInBackground());
}

void KeyframeResourceItem::resourcesComplete(const Items& dictionary) {
    // The answer may come after the item was removed or had already completed with an error; it
    // must not complete twice.
    if (removed() || completed()) return;
    // The request carries no alias, so the zip is filed under its address as written.
    const auto found = dictionary.find(_zipUrl);
    const auto* zip =
        found == dictionary.end() ? nullptr : dynamic_cast<KeyframeZipResourceItem*>(found->second.get());
    // A failed zip has no library; the description still completes.
    _library = zip ? zip->library() : nullptr;
    auto description = std::make_shared<KeyframeXMLLibrary>(_xml);
    try {
        // Decoding happens on registration and may throw. The member is set only afterwards, so a
        // half-decoded description is never handed out, though the zip's library stays available.
        _actorInjector->registerActor(description);
    } catch (const std::exception& e) {
        return complete(AssetTask::shownAddress(fullUrl()) + " cannot be decoded: " + messageOf(e));
    }
    _keyframeXMLLibrary = std::move(description);
    complete();
}

std::shared_ptr<platform::anim::TimelineMovie> KeyframeResourceItem::createRawMovie(
    const std::string& name) const {
    return _library ? _library->createMovie(name) : nullptr;
}

std::shared_ptr<KeyframeClip> KeyframeResourceItem::createMovie(const std::string& name) {
    // The raw movie is null without a library, and the description is null when decoding failed;
    // the clip is made in either case.
    auto clip = std::make_shared<KeyframeClip>(_keyframeXMLLibrary, name, createRawMovie(name));
    _actorInjector->registerActor(clip);
    return clip;
}

void KeyframeResourceItem::dispose() {
    // Lets go of the zip, which goes with it unless other refers hold it.
    if (_referring) {
        _referring = false;
        // If the loader has gone, there is nothing left to withdraw from.
        if (const auto assets = _assets.lock()) assets->removeRefer(asRefer());
    }
    _xml.reset();
    _library.reset();
    _keyframeXMLLibrary.reset();
    ResourceItem::dispose();
}

}  // namespace game
