#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/core/Value.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Texture.h"
#include "platform/runtime/ZipArchive.h"

namespace platform::display {
class BitmapFont;
class DisplayObject;
}  // namespace platform::display
namespace platform::mvc {
class Injector;
}

namespace game {

class AssetEnvironment;
class ITextureLoader;
class ParallelWorker;
class TextureAtlasJson;
class TextureType;
class UIClip;
class UILibraryAsset;
class UILibraryElementAsset;
class UILibraryItemAsset;
class UISprite;

// One UI pack turned into display objects: `load()` reads the archive's library and
// atlas descriptions, loads the texture and registers the bitmap fonts; then any clip
// item of the pack can be built into a UIClip. The outcome of loading is the event
// "complete" or "error" (its data the message), possibly before `load()` returns; a pack
// whose description cannot be read fails inside `load()` instead.
//
// While building, the library dispatches a UIElementRequest ("ui_element_request") for
// every instance element that does not show a bitmap, so that the UI factory can answer
// with a control.
class UILibrary : public platform::display::EventDispatcher, public std::enable_shared_from_this<UILibrary> {
public:
    static constexpr const char* LIBRARY_MEMBER = "library.json";
    static constexpr const char* ATLAS_MEMBER = "out.json";
    static constexpr const char* ERROR = "error";
    // The largest member the library unpacks.
    static constexpr uint64_t MAX_MEMBER_BYTES = 64ull << 20;
    // How deep clips may hold clips.
    static constexpr int MAX_NESTING = 32;

    // With an archive the bytes are not read; with neither, construction fails. The
    // archive may be shared with the task that opened it: the library only reads it. The
    // environment's injector gives the loop the PNG decoding runs on.
    UILibrary(std::shared_ptr<AssetEnvironment> env, std::vector<uint8_t> bytes,
              std::shared_ptr<const platform::runtime::ZipArchive> archive = nullptr,
              std::string sourceName = "UI pack");
    ~UILibrary() override;

    void load();

    // A new clip of the clip item with that libraryName.
    std::shared_ptr<UIClip> createClip(const std::string& name);
    // The library's shared clip of that item, built at the first request; a shared clip
    // that its user disposed is built anew at the next request.
    std::shared_ptr<UIClip> getClip(const std::string& name);
    // Not offered: NotImplementsError.
    std::shared_ptr<UIClip> createRawClip(const std::string& name);
    // For an instance element: a plain image when it shows a bitmap, else the answer to
    // a request for it, or none.
    std::shared_ptr<platform::display::DisplayObject> createElementInstance(
        const std::shared_ptr<UILibraryElementAsset>& element);

    // Releases the texture, disposes the shared clips, unregisters the bitmap fonts it
    // registered that are still the registered ones, drops the records and closes the archive.
    void destroy();
    // Closes the archive and disposes the shared clips; the texture, atlas and records stay.
    void destroyOnlyClip();

    // Builds a clip item into a frames container (the element procedure).
    void buildItemInto(const std::shared_ptr<UILibraryItemAsset>& item, UISprite& target);
    // Called by a shared clip that is disposed.
    void forgetClip(const UIClip& clip);

    const std::shared_ptr<AssetEnvironment>& env() const { return _env; }
    platform::mvc::Injector* injector() const;
    const std::shared_ptr<TextureAtlasJson>& atlas() const { return _atlas; }
    const std::shared_ptr<UILibraryAsset>& libraryAsset() const { return _libraryAsset; }
    const std::string& sourceName() const { return _sourceName; }
    bool loaded() const { return _loaded; }

    // Set by the resource item for packs on the cached-resource list.
    bool cashedType = false;

private:
    std::shared_ptr<UILibraryItemAsset> rootItem(const std::string& name) const;
    std::shared_ptr<platform::display::DisplayObject> createElement(
        const std::shared_ptr<UILibraryElementAsset>& element);
    std::shared_ptr<platform::display::DisplayObject> createImage(
        const std::shared_ptr<UILibraryElementAsset>& element);
    std::shared_ptr<platform::display::Texture> subTexture(const std::string& name) const;
    std::string readText(const std::string& member) const;
    void startTexture();
    void finish();
    void closeArchive();
    void disposeSharedClips();
    int64_t nowMs() const;

    std::shared_ptr<AssetEnvironment> _env;
    std::shared_ptr<const platform::runtime::ZipArchive> _archive;
    std::string _sourceName;
    platform::core::Value _libraryDescription;
    std::shared_ptr<UILibraryAsset> _libraryAsset;
    std::optional<platform::core::Value> _atlasDescription;
    const TextureType* _textureType = nullptr;
    std::shared_ptr<platform::display::Texture> _texture;
    std::unique_ptr<ITextureLoader> _loader;
    std::shared_ptr<TextureAtlasJson> _atlas;
    std::unique_ptr<ParallelWorker> _worker;
    std::map<std::string, std::string> _fontDescriptions;
    std::vector<std::pair<std::string, std::shared_ptr<const platform::display::BitmapFont>>>
        _registeredFonts;
    std::map<std::string, std::shared_ptr<UIClip>> _sharedClips;
    int64_t _loadStart = 0;
    int _buildDepth = 0;
    bool _loaded = false;
    platform::core::Liveness _liveness;
};

}  // namespace game
