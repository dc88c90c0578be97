#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/EventLoop.h"

namespace platform::runtime {

// Writes one whole file asynchronously: `write` returns at once, and on a later turn
// the folders on the file's path are created and the bytes written in one call to a
// file beside it, which then replaces the file, so a failed write leaves the old file
// (or none) in place. Then `progress` (bytes written, bytes total) and `closed` run, or
// `ioError` with a message. Closing, or destroying the writer, drops whatever has not
// run yet. A writer may write again once it has finished.
class AsyncFileWriter {
public:
    struct Handlers {
        std::function<void(uint64_t written, uint64_t total)> progress;
        std::function<void()> closed;
        std::function<void(const std::string& message)> ioError;
    };

    explicit AsyncFileWriter(EventLoop& loop) : _loop(loop) {}
    ~AsyncFileWriter() { close(); }
    AsyncFileWriter(const AsyncFileWriter&) = delete;
    AsyncFileWriter& operator=(const AsyncFileWriter&) = delete;

    void write(std::filesystem::path file, std::shared_ptr<const std::vector<uint8_t>> bytes,
               Handlers handlers);
    void close();

    // Writes now, as above; throws core::Error saying why the file cannot be written.
    static void writeAll(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

private:
    void run();

    EventLoop& _loop;
    EventLoop::Handle _pending = 0;
    std::filesystem::path _file;
    std::shared_ptr<const std::vector<uint8_t>> _bytes;
    Handlers _handlers;
};

}  // namespace platform::runtime
