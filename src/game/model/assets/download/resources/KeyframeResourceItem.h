#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/assets/download/ResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeXMLLibrary.h"

namespace platform::anim {
class TimelineMovie;
}

namespace game {

class ActorInjector;
class Assets;
class KeyframeClip;
class KeyframeLibrary;
class TextStorage;

// A keyframe library description: an XML file whose "source" names the zip of its
// keyframe-animation library. Once the description has arrived the item asks the loader
// for that zip (in the background when its own load is), and once the zip has completed
// it decodes the description and completes; from then on it makes keyframe clips of the
// library's movies.
//
// The zip's address is the "source" text rendered by the text store. Descriptions come
// from downloaded packs, so the rendered address must stay a file of the application
// ("app:/") or of the data root: segments of letters, digits and "._~+-", none of them
// empty or made of dots only; anything else completes the item with the reason.
//
// Every failure completes the item, so no refer waits for ever: a description that
// gives no data, is no plain XML (document type declarations are refused), has no usable
// "source" or cannot be decoded completes with its error; one whose zip failed completes
// without one, and then has no library, no raw movies, and clips without a movie.
class KeyframeResourceItem final : public ResourceItem, public IResourceRefer {
public:
    using ResourceItem::ResourceItem;

    void inject(platform::mvc::Injector& in) override;

    // A new clip of the movie whose symbol and description class are `name`, its items
    // built at once. Without a decoded description the clip has no items.
    std::shared_ptr<KeyframeClip> createMovie(const std::string& name);
    // A new movie of that symbol from the zip's library, or none without a library;
    // fails as the library does for an unknown symbol.
    std::shared_ptr<platform::anim::TimelineMovie> createRawMovie(const std::string& name) const;

    // The parsed description, until the item is disposed.
    const KeyframeXMLLibrary::Document& xml() const { return _xml; }
    // The zip's library: none before completion, when the zip failed, and after disposal.
    const std::shared_ptr<KeyframeLibrary>& library() const { return _library; }
    // The decoded description: none before completion and when it could not be decoded.
    const std::shared_ptr<KeyframeXMLLibrary>& keyframeXMLLibrary() const { return _keyframeXMLLibrary; }
    // The zip's address as the loader was asked for it; empty until the description is read.
    const std::string& zipUrl() const { return _zipUrl; }

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    // Whether an address may name a description's zip: relative or "app:/", of clean segments.
    static bool isCleanSource(const std::string& address);

protected:
    void taskCompleted(const AssetData& data) override;
    void dispose() override;

private:
    std::shared_ptr<IResourceRefer> asRefer();

    // Weakly: the loader's cache holds the item.
    std::weak_ptr<Assets> _assets;
    std::shared_ptr<ActorInjector> _actorInjector;
    std::shared_ptr<TextStorage> _textStorage;
    KeyframeXMLLibrary::Document _xml;
    std::string _zipUrl;
    bool _referring = false;
    std::shared_ptr<KeyframeLibrary> _library;
    std::shared_ptr<KeyframeXMLLibrary> _keyframeXMLLibrary;
};

}  // namespace game
