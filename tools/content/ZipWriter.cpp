/*
 * Collects named members in memory and turns them into a zip archive through libzip. Adding only
 * changes the member list; libzip comes in when the bytes are asked for, and the archive is then
 * built anew from that list, so members can still be added between two such calls. Entries follow
 * the order in which their names were first added. A libzip failure ends in a core::Error with a
 * text saying what went wrong.
 */
#include "ZipWriter.h"

#include <zip.h>

#include <cstdio>

#include "platform/core/Error.h"

namespace content {

namespace {
// 1 January 2000, noon: any fixed moment makes the archive reproducible.
constexpr time_t FIXED_TIME = 946728000;

[[noreturn]] void fail(const std::string& what, zip_error_t* error) {
    // The text is copied first, because zip_error_fini frees what the error holds.
    const std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    throw platform::core::Error("zip: " + what + ": " + text);
}
}  // namespace

void ZipWriter::add(const std::string& name, std::vector<uint8_t> bytes) {
    // Replacing keeps the member's place: adding a, b and then a again gives a, b, with the newer
    // bytes in a.
    for (auto& m : _members)
        if (m.name == name) {
            m.bytes = std::move(bytes);
            return;
        }
    _members.push_back({name, std::move(bytes)});
}

void ZipWriter::add(const std::string& name, const std::string& text) {
    add(name, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> ZipWriter::bytes() const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) fail("cannot make a buffer", &error);
    zip_source_keep(buffer);  // it outlives the archive, which writes into it on close
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        fail("cannot start an archive", &error);
    }
    for (const auto& m : _members) {
        // The last argument 0 leaves the bytes owned by _members, uncopied, so they must stay
        // unchanged until zip_close has read them.
        zip_source_t* data = zip_source_buffer(archive, m.bytes.data(), m.bytes.size(), 0);
        const zip_int64_t index =
            data ? zip_file_add(archive, m.name.c_str(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        // libzip takes over the source only when the add succeeds, so a failed add has to free it
        // here.
        if (index < 0) {
            if (data) zip_source_free(data);
            const std::string text = zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(buffer);
            throw platform::core::Error("zip: cannot add \"" + m.name + "\": " + text);
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), FIXED_TIME, 0);
    }
    // The members are read and compressed here. A failed close leaves the archive open, so it must
    // still be discarded, after its error text is copied.
    if (zip_close(archive) != 0) {
        const std::string text = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        throw platform::core::Error("zip: cannot write the archive: " + text);
    }
    std::vector<uint8_t> out;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        if (size > 0) {
            out.resize(static_cast<size_t>(size));
            // A short read empties the result, so it ends in the same error as a buffer that
            // cannot be opened.
            if (zip_source_read(buffer, out.data(), out.size()) != size) out.clear();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    // libzip writes nothing for an archive without entries, so a writer with no members fails here
    // too.
    if (out.empty()) throw platform::core::Error("zip: the written archive cannot be read back");
    return out;
}

}  // namespace content
