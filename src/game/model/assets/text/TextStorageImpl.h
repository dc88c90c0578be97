#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/text/TextCachedItem.h"
#include "game/model/assets/text/TextStorage.h"
#include "game/utils/MultiDictionary.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Random.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class Environment;
class NtfResourceRemoved;
class ResourceItem;
class TextPreprocessor;

// The text store. Keyed texts are looked up in the live libraries in the order they
// were made; templates of the store's texts see those libraries, then the environment's
// values. A library made from a resource's bytes goes when that resource is removed.
class TextStorageImpl : public TextStorage, public IService {
public:
    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    std::shared_ptr<TextItem> createTextItem(const std::string& source) override;
    std::shared_ptr<TextItem> getTextItem(const std::string& container, const std::string& section,
                                          const std::string& key) override;
    std::shared_ptr<TextItem> getTextItemF(const std::string& format,
                                           const std::vector<Value>& args) override;
    std::shared_ptr<TextItem> getTextItemRaw(const std::string& rawKey) override;
    std::shared_ptr<TextLibrary> createLibraryFromBytes(const Value& bytes) override;

private:
    struct Source {
        Value bytes;  // the byte array the library was made of (same handle)
        std::shared_ptr<TextLibrary> library;
    };

    void resourceRemoved(const std::shared_ptr<ResourceItem>& item);
    void rebuildSources();

    std::shared_ptr<Environment> _environment;
    std::shared_ptr<NtfResourceRemoved> _ntfResourceRemoved;
    std::shared_ptr<platform::core::Random> _random;  // the preprocessor draws from it
    std::shared_ptr<TextPreprocessor> _preprocessor;
    std::shared_ptr<TextCachedItem::Libraries> _libraries = std::make_shared<TextCachedItem::Libraries>();
    std::shared_ptr<MultiDictionary::Sources> _sources = std::make_shared<MultiDictionary::Sources>();
    std::shared_ptr<MultiDictionary> _lookup;
    std::vector<Source> _bySource;
    platform::mvc::ScopedConnection _removedConnection;
};

}  // namespace game
