/*
 * Keeps two views of the live libraries in step: the list that keyed items search and the
 * dictionary sources that template expressions see. Adding or removing a library changes the list
 * first and then rebuilds the sources from it. inject has to run before register_, which uses the
 * environment, preprocessor and signal obtained there.
 */
#include "game/model/assets/text/TextStorageImpl.h"

#include <algorithm>

#include "game/model/Environment.h"
#include "game/model/assets/download/ResourceItem.h"
#include "game/model/assets/text/TextItemImpl.h"
#include "game/model/assets/text/TextLibrary.h"
#include "game/model/text/Formatter.h"
#include "game/model/text/TextPreprocessor.h"
#include "game/notify/NtfResourceRemoved.h"
#include "platform/core/Error.h"

namespace game {

void TextStorageImpl::inject(platform::mvc::Injector& in) {
    std::shared_ptr<platform::core::Random> random;
    in.fill(_environment, _ntfResourceRemoved, random);
    _preprocessor = std::make_shared<TextPreprocessor>(*random);
    _random = random;
}

void TextStorageImpl::register_() {
    // The lookup is given the shared vector itself, so it is set up once here and later changes go
    // through that vector.
    _lookup = std::make_shared<MultiDictionary>(_sources, true);
    _lookup->setParent(_environment);
    _preprocessor->setSource(_lookup);
    _removedConnection = _ntfResourceRemoved->add(
        [this](const std::shared_ptr<ResourceItem>& item) { resourceRemoved(item); });
}

void TextStorageImpl::remove() {
    // The callback captures this, so it must not outlive the service's active time. Existing
    // libraries and items are left as they are.
    _removedConnection.reset();
}

std::shared_ptr<TextItem> TextStorageImpl::createTextItem(const std::string& source) {
    return std::make_shared<TextItemImpl>(source, _preprocessor);
}

std::shared_ptr<TextItem> TextStorageImpl::getTextItem(const std::string& container,
                                                       const std::string& section, const std::string& key) {
    // The first argument lands before the "@": ("ui", "shop", "title") asks for "ui@shop#title".
    return getTextItemF("%s@%s#%s", {Value(container), Value(section), Value(key)});
}

std::shared_ptr<TextItem> TextStorageImpl::getTextItemF(const std::string& format,
                                                        const std::vector<Value>& args) {
    return getTextItemRaw(Formatter::formatList(Value(), format, std::span<const Value>(args)));
}

std::shared_ptr<TextItem> TextStorageImpl::getTextItemRaw(const std::string& rawKey) {
    // The item shares the list itself, so it sees later additions and removals and keeps the list
    // alive.
    return std::make_shared<TextCachedItem>(_libraries, rawKey);
}

std::shared_ptr<TextLibrary> TextStorageImpl::createLibraryFromBytes(const Value& bytes) {
    // Checked before anything is stored, so a wrong kind of value leaves the store unchanged.
    if (!bytes.isBytes())
        throw platform::core::Error(std::string("A text library is made of bytes, not of ") +
                                    Value::kindName(bytes.kind()));
    auto library = std::make_shared<TextLibrary>(_preprocessor, bytes.asBytes());
    _libraries->push_back(library);
    _bySource.push_back(Source{bytes, library});
    rebuildSources();
    return library;
}

void TextStorageImpl::resourceRemoved(const std::shared_ptr<ResourceItem>& item) {
    if (!item) return;
    const Value& data = item->dynamicData();
    if (!data.isBytes()) return;
    // Only the first match goes: an array that two libraries were made of loses one of them per
    // removal.
    const auto gone = std::find_if(_bySource.begin(), _bySource.end(),
                                   [&](const Source& source) { return source.bytes.sameAs(data); });
    if (gone == _bySource.end()) return;
    // This has to come before the record is erased, because gone supplies the library to look for.
    std::erase(*_libraries, gone->library);
    _bySource.erase(gone);
    rebuildSources();
}

void TextStorageImpl::rebuildSources() {
    MultiDictionary::Sources sources;
    sources.reserve(_libraries->size());
    for (const auto& library : *_libraries) sources.emplace_back(std::in_place_index<1>, library);
    // Swapping the contents keeps the vector object that the lookup was given; a new vector would
    // not reach it.
    _sources->swap(sources);
}

}  // namespace game
