/*
 * Defers a whole-file read to a later turn of the event loop, then hands the bytes or an error
 * message to the handlers. The read itself is blocking and runs on the loop's turn. A non-zero
 * pending handle means a read is scheduled; run() and close() both clear it, which allows the next
 * open().
 */
#include "platform/runtime/AsyncFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Error.h"
#include "platform/core/JsonInPlace.h"

namespace platform::runtime {

namespace {

std::string failure(const char* what, const std::filesystem::path& file, int error) {
    return std::string("cannot ") + what + " " + file.string() + ": " + std::strerror(error);
}

}  // namespace

std::vector<uint8_t> AsyncFileReader::readAll(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw core::Error(failure("open", file, errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        throw core::Error(failure("read", file, error));
    }
    // Room after the bytes lets a JSON file be parsed where it lies.
    std::vector<uint8_t> bytes;
    // Reserving before resizing gives the spare room as capacity only: size() stays the file's
    // size, and moving the vector keeps the room.
    bytes.reserve(static_cast<size_t>(info.st_size) + core::JSON_READ_ROOM);
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    // One read may return less than asked: 100 bytes can arrive as 60 and then 40. An interrupted
    // call is simply repeated.
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Saved first, because close() may overwrite errno.
            const int error = errno;
            ::close(fd);
            throw core::Error(failure("read", file, error));
        }
        if (got == 0) break;  // the file shrank meanwhile: what is there is the file
        done += static_cast<size_t>(got);
    }
    bytes.resize(done);
    ::close(fd);
    return bytes;
}

void AsyncFileReader::open(std::filesystem::path file, Handlers handlers) {
    if (_pending != 0) throw core::Error("AsyncFileReader: the reader is already open");
    _file = std::move(file);
    _handlers = std::move(handlers);
    // The callback captures this, so close(), which the destructor also calls, must cancel it
    // before the reader goes away.
    _pending = _loop.setTimeout([this] { run(); }, 0);
}

void AsyncFileReader::close() {
    if (_pending != 0) _loop.cancel(_pending);
    _pending = 0;
    _handlers = {};
}

void AsyncFileReader::run() {
    // Cleared before any handler runs, so that a handler can open the reader again.
    _pending = 0;
    // Moved out: a handler may close or destroy the reader.
    Handlers handlers = std::move(_handlers);
    _handlers = {};
    std::vector<uint8_t> bytes;
    try {
        bytes = readAll(_file);
    } catch (const core::Error& e) {
        if (handlers.ioError) handlers.ioError(e.message());
        return;
    }
    if (handlers.progress) handlers.progress(bytes.size(), bytes.size());
    if (handlers.complete) handlers.complete(std::move(bytes));
}

}  // namespace platform::runtime
