/*
 * Reads members of a zip archive held in memory, through libzip. The constructor opens the archive
 * and checks each member name, so an object that exists has passed both. Lookups go through
 * indexOf(), and read() builds on sizeOf() to limit the size before it allocates. Failures are
 * thrown as core::Error beginning with the source name.
 */
#include "platform/runtime/ZipArchive.h"

#include <zip.h>

#include "platform/core/Error.h"

namespace platform::runtime {

struct ZipArchive::Handle {
    zip_t* archive = nullptr;
    ~Handle() {
        // Closes without writing anything back; the archive is opened read-only.
        if (archive) zip_discard(archive);
    }
};

namespace {
// The text belongs to the zip_error_t, so it is copied before zip_error_fini().
std::string describe(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}
}  // namespace

// Takes both slashes as separators and refuses a part that is exactly "..": "a/../b" and "a\.."
// fail, while "a..b/c" passes.
bool ZipArchive::isSafeMemberName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    size_t start = 0;
    for (;;) {
        const size_t end = name.find_first_of("/\\", start);
        const size_t stop = end == std::string::npos ? name.size() : end;
        if (name.compare(start, stop - start, "..") == 0) return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

ZipArchive::ZipArchive(std::vector<uint8_t> bytes, std::string sourceName)
    : _bytes(std::move(bytes)), _sourceName(std::move(sourceName)), _handle(std::make_unique<Handle>()) {
    if (_bytes.empty()) throw core::Error(_sourceName + ": not a zip archive (no bytes)");
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes in our ownership, and libzip reads them in place. _bytes must
    // therefore stay unchanged while the archive is open.
    zip_source_t* source = zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, &error);
    if (!source) {
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw core::Error(_sourceName + ": cannot read the archive: " + text);
    }
    zip_error_fini(&error);
    zip_error_init(&error);
    // The consistency check compares the central directory with the local headers, so
    // a cut or patched archive fails here rather than half-way through a read.
    _handle->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!_handle->archive) {
        // The archive takes over the source only when opening succeeds; after a failure it is
        // still ours to free.
        zip_source_free(source);
        const int code = zip_error_code_zip(&error);
        zip_error_fini(&error);
        throw core::Error(_sourceName + ": not a valid zip archive: " + describe(code));
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(_handle->archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(_handle->archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!name) throw core::Error(_sourceName + ": entry " + std::to_string(i) + " has no readable name");
        // One bad name refuses the whole archive. Throwing here still closes it, because _handle
        // is already constructed and its destructor runs.
        if (!isSafeMemberName(name))
            throw core::Error(_sourceName + ": member \"" + std::string(name) +
                              "\" has an absolute or \"..\" path; the archive is refused");
        _names.emplace_back(name);
    }
}

ZipArchive::~ZipArchive() = default;

// Negative when there is no such member. The flag matches the one used to read the names in the
// constructor.
int64_t ZipArchive::indexOf(const std::string& name) const {
    return zip_name_locate(_handle->archive, name.c_str(), ZIP_FL_ENC_GUESS);
}

bool ZipArchive::contains(const std::string& name) const {
    return indexOf(name) >= 0;
}

// Size after decompression, as the archive's entry declares it; read() checks it against the real
// data.
uint64_t ZipArchive::sizeOf(const std::string& name) const {
    const int64_t index = indexOf(name);
    if (index < 0) throw core::Error(_sourceName + ": no member \"" + name + "\"");
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(_handle->archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        throw core::Error(_sourceName + ": cannot read the entry of \"" + name + "\"");
    return stat.size;
}

std::vector<uint8_t> ZipArchive::read(const std::string& name, uint64_t maxBytes) const {
    const uint64_t size = sizeOf(name);
    // Tested before the buffer is allocated, so a huge declared size costs no memory. A size equal
    // to maxBytes is accepted.
    if (size > maxBytes)
        throw core::Error(_sourceName + ": member \"" + name + "\" is " + std::to_string(size) +
                          " bytes, more than the " + std::to_string(maxBytes) + " allowed");
    // indexOf() finds the member here, since sizeOf() has already thrown for a missing name.
    zip_file_t* file = zip_fopen_index(_handle->archive, static_cast<zip_uint64_t>(indexOf(name)), 0);
    if (!file)
        throw core::Error(_sourceName + ": cannot open member \"" + name +
                          "\": " + zip_strerror(_handle->archive));
    std::vector<uint8_t> out(static_cast<size_t>(size));
    uint64_t done = 0;
    std::string failure;
    // zip_fread may return less than asked: 10 bytes can come as 6 and then 4. An empty member
    // skips the loop but still gets the extra read below.
    while (done < size) {
        const zip_int64_t n = zip_fread(file, out.data() + done, size - done);
        if (n < 0) {
            failure = zip_file_strerror(file);
            break;
        }
        if (n == 0) {
            failure =
                "the data ends after " + std::to_string(done) + " of " + std::to_string(size) + " bytes";
            break;
        }
        done += static_cast<uint64_t>(n);
    }
    // One more read past the declared size: libzip checks the checksum at the end of the
    // data, and a member holding more than its entry says is damaged too.
    if (failure.empty()) {
        uint8_t extra = 0;
        const zip_int64_t n = zip_fread(file, &extra, 1);
        if (n < 0) failure = zip_file_strerror(file);
        if (n > 0) failure = "the data is longer than its entry says";
    }
    // Failures inside the loop break out instead of throwing, so the file is closed on this one
    // path. Their text was copied earlier because it belongs to `file`.
    zip_fclose(file);
    if (!failure.empty()) throw core::Error(_sourceName + ": member \"" + name + "\" is damaged: " + failure);
    return out;
}

}  // namespace platform::runtime
