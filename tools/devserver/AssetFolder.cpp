/*
 * Answers an asset request with a file's bytes and a content type chosen by its extension. The
 * request path loses its fixed prefix, ContainedPath resolves the rest inside the folder, and the
 * file is read whole into the answer. A name that is refused and a file that cannot be read give
 * the same 404.
 */
#include "devserver/AssetFolder.h"

#include <cstring>
#include <map>

#include "platform/core/Error.h"
#include "platform/runtime/AsyncFileReader.h"
#include "platform/runtime/ContainedPath.h"

namespace devserver {

namespace {

std::string contentTypeOf(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> types{{".json", "application/json; charset=utf-8"},
                                                          {".xml", "application/xml; charset=utf-8"},
                                                          {".txt", "text/plain; charset=utf-8"},
                                                          {".png", "image/png"},
                                                          {".jpg", "image/jpeg"},
                                                          {".zip", "application/zip"}};
    // The match is case-sensitive and uses the last extension: "a.b.zip" is a zip, while "A.PNG"
    // falls back to plain bytes.
    const auto found = types.find(file.extension().string());
    return found == types.end() ? "application/octet-stream" : found->second;
}

ApiAnswer notFound() {
    return {404, R"({"error":{"code":"asset.not_found"}})", "application/json; charset=utf-8", std::nullopt};
}

}  // namespace

ApiAnswer AssetFolder::serve(const std::string& path) const {
    // The prefix is cut by length and not checked, so the caller must have tested the path with
    // isAssetPath. "/quennet/assets_production/ui/a.png" leaves "ui/a.png".
    const std::string name = path.substr(std::strlen(PATH));
    std::filesystem::path file;
    std::vector<uint8_t> bytes;
    try {
        file = platform::runtime::ContainedPath::resolve(_folder, name);
        bytes = platform::runtime::AsyncFileReader::readAll(file);
    } catch (const platform::core::Error&) {
        return notFound();
    }
    return {200, std::string(bytes.begin(), bytes.end()), contentTypeOf(file), std::nullopt};
}

}  // namespace devserver
