#include "game/model/preloader/PackDocuments.h"

namespace game {

namespace {

std::string bytesText(const platform::core::Value& value) {
    if (value.isBytes()) return {value.asBytes().begin(), value.asBytes().end()};
    if (value.isText()) return value.asText();
    return {};
}

}  // namespace

std::shared_ptr<const platform::runtime::ZipArchive> packArchive(const ResourceItem& item) {
    if (item.type() != ResourceType::ASSETS_ZIP || !item.dynamicData().isBytes()) return nullptr;
    const auto& bytes = item.dynamicData().asBytes();
    return std::make_shared<const platform::runtime::ZipArchive>(
        std::vector<uint8_t>(bytes.begin(), bytes.end()), item.url().url());
}

std::string requestDocument(const ResourceItem& item) {
    if (item.type() != ResourceType::REQUEST) return {};
    return bytesText(item.dynamicData());
}

std::string packListDocument(const IResourceRefer::Items& dictionary, const std::string& key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() || !found->second ? std::string() : requestDocument(*found->second);
}

}  // namespace game
