/*
 * Saves arrived XML through the loader: store turns each document into text and registers,
 * resourceList offers the texts as store requests, and resourcesComplete drops them, sets the
 * trigger and deregisters.
 */
#include "game/model/preloader/XMLLocalStorage.h"

#include "game/model/assets/download/Assets.h"
#include "game/model/preloader/PackDocuments.h"

namespace game {

void XMLLocalStorage::inject(platform::mvc::Injector& in) {
    in.fill(_assets);
}

void XMLLocalStorage::store(const IResourceRefer::Items& dictionary) {
    for (const auto& [key, item] : dictionary)
        if (const pugi::xml_document* document = item ? requestDocument(*item) : nullptr)
            _documents[item->url().url()] = documentText(*document);
    // Registers even when no document was kept, because the trigger is set only in
    // resourcesComplete.
    _assets->registerRefer(shared_from_this());
}

void XMLLocalStorage::resourceList(std::vector<ResourceParam>& list) {
    for (const auto& [path, text] : _documents)
        list.push_back(XMLResourceParam(path, ResourceType::REQUEST, std::nullopt, false, true,
                                        &TaskType::INTERNAL_STORE, text));
}

void XMLLocalStorage::resourcesComplete(const Items&) {
    _documents.clear();
    _completionTrigger->setTriggerValue(true);
    _assets->removeRefer(shared_from_this());
}

}  // namespace game
