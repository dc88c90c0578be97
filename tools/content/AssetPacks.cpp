/*
 * Packs folders of files into zips and lists them in an XML document with their hashes and sizes.
 * Each pack is built wholly in memory, then hashed and measured from the very bytes that are
 * returned. Nothing is written to disk here: the caller receives paths with contents, the packs
 * first and the list last.
 */
#include "AssetPacks.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "ZipWriter.h"
#include "platform/core/Error.h"

namespace content {

namespace fs = std::filesystem;

std::string sha256Hex(const std::vector<uint8_t>& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw platform::core::Error("the SHA-256 digest cannot be made");
    static const char* HEX = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first and always two digits a byte, so 10 becomes "0a" and the 32 byte digest
        // gives 64 characters.
        out += HEX[digest[i] >> 4];
        out += HEX[digest[i] & 15];
    }
    return out;
}

namespace {

std::vector<uint8_t> readFile(const fs::path& file) {
    // Binary mode keeps line endings from being translated, which would change the packed bytes
    // and their hash on some platforms.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw platform::core::Error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<uint8_t> buildPack(const AssetPackSpec& pack) {
    // Directory iteration has no fixed order; the map sorts the members by name before they reach
    // the zip.
    std::map<std::string, fs::path> members;
    for (const fs::path& folder : pack.folders) {
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            // Forward slashes on every platform, so member names do not depend on where the tool
            // runs.
            const std::string name = fs::relative(entry.path(), folder).generic_string();
            // The name is relative to its folder, so "a/img/x.png" and "b/img/x.png" collide when
            // both a and b feed one pack.
            if (!members.emplace(name, entry.path()).second)
                throw platform::core::Error(pack.src + ": " + name + " comes from two folders");
        }
    }
    ZipWriter zip;
    for (const auto& [name, file] : members) zip.add(name, readFile(file));
    return zip.bytes();
}

}  // namespace

std::vector<OutputFile> buildAssetFolder(const fs::path& out, const std::vector<AssetPackSpec>& packs) {
    std::vector<OutputFile> files;
    pugi::xml_document list;
    pugi::xml_node root = list.append_child("assetsLib");
    for (const AssetPackSpec& pack : packs) {
        std::vector<uint8_t> bytes = buildPack(pack);
        pugi::xml_node item = root.append_child("libItem");
        // Cuts at the last dot only: "ui.main.zip" gives "ui.main", and a name without a dot is
        // kept whole.
        const std::string name = pack.src.substr(0, pack.src.rfind('.'));
        item.append_attribute("name") = name.c_str();
        item.append_attribute("src") = pack.src.c_str();
        // The attribute copies the text, so the temporary string may end with this statement.
        item.append_attribute("hash") = sha256Hex(bytes).c_str();
        item.append_attribute("size") = std::to_string(bytes.size()).c_str();
        item.append_attribute("needForFirstStart") = pack.needForFirstStart ? "true" : "false";
        // The move must come after the hash and the size are taken, as it gives the bytes away.
        files.push_back({out / pack.src, std::move(bytes)});
    }
    // As the game writes the list back once it has read it: unindented, on one line.
    std::ostringstream text;
    list.save(text, "", pugi::format_raw);
    const std::string saved = text.str();
    files.push_back({out / "assetsLib.xml", std::vector<uint8_t>(saved.begin(), saved.end())});
    return files;
}

}  // namespace content
