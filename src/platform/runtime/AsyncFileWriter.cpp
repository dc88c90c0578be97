/*
 * Defers a whole-file write to a later turn of the event loop and replaces the target in one step.
 * Bytes go to a temporary file beside the target, are flushed to disk and only then renamed over
 * it, so a failed write leaves the old content in place. The shared buffer is held from write()
 * until the handlers have run or close() drops it.
 */
#include "platform/runtime/AsyncFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/Error.h"

namespace platform::runtime {

namespace fs = std::filesystem;

namespace {

std::string failure(const char* what, const fs::path& file, int error) {
    return std::string("cannot ") + what + " " + file.string() + ": " + std::strerror(error);
}

}  // namespace

void AsyncFileWriter::writeAll(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) throw core::Error("cannot create the folder of " + file.string() + ": " + error.message());
    // The same folder means the same file system, which rename() needs. mkstemp() overwrites the
    // X's in place, hence the mutable string.
    std::string temporary = file.string() + ".writing-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) throw core::Error(failure("write", file, errno));
    size_t done = 0;
    int writeError = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the loop goes on from where it stopped.
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) {
            writeError = errno;
            break;
        }
        done += static_cast<size_t>(put);
    }
    // Flushed before the rename, or a crash could leave the new name on incomplete content.
    if (writeError == 0 && ::fsync(fd) != 0) writeError = errno;
    // The descriptor is closed in every case, but an earlier error is kept as the one to report.
    if (::close(fd) != 0 && writeError == 0) writeError = errno;
    // mkstemp() creates the file for its owner only; this gives it ordinary read permissions
    // before it gets its final name.
    if (writeError == 0) ::chmod(temporary.c_str(), 0644);
    if (writeError == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) writeError = errno;
    if (writeError != 0) {
        ::unlink(temporary.c_str());
        throw core::Error(failure("write", file, writeError));
    }
}

void AsyncFileWriter::write(fs::path file, std::shared_ptr<const std::vector<uint8_t>> bytes,
                            Handlers handlers) {
    if (_pending != 0) throw core::Error("AsyncFileWriter: the writer is already writing");
    _file = std::move(file);
    // A null buffer becomes an empty one, so it produces an empty file and run() can dereference
    // it.
    _bytes = bytes ? std::move(bytes) : std::make_shared<const std::vector<uint8_t>>();
    _handlers = std::move(handlers);
    _pending = _loop.setTimeout([this] { run(); }, 0);
}

void AsyncFileWriter::close() {
    if (_pending != 0) _loop.cancel(_pending);
    _pending = 0;
    _handlers = {};
    _bytes.reset();
}

void AsyncFileWriter::run() {
    _pending = 0;
    // Moved out: a handler may close or destroy the writer.
    Handlers handlers = std::move(_handlers);
    _handlers = {};
    // The local pointer keeps the bytes alive for the size reported below, even if a handler
    // destroys the writer.
    const auto bytes = std::move(_bytes);
    try {
        writeAll(_file, *bytes);
    } catch (const core::Error& e) {
        if (handlers.ioError) handlers.ioError(e.message());
        return;
    }
    if (handlers.progress) handlers.progress(bytes->size(), bytes->size());
    if (handlers.closed) handlers.closed();
}

}  // namespace platform::runtime
