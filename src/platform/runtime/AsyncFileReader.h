#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/EventLoop.h"

namespace platform::runtime {

// Reads one whole file asynchronously: `open` returns at once, and on a later turn of
// the loop the file is read by its size in one call. Then `progress` (bytes loaded,
// bytes total) and `complete` with the bytes run, or `ioError` with a message (a
// missing file included). Closing, or destroying the reader, drops whatever has not
// run yet. A reader may be opened again once it has finished.
class AsyncFileReader {
public:
    struct Handlers {
        std::function<void(uint64_t loaded, uint64_t total)> progress;
        std::function<void(std::vector<uint8_t> bytes)> complete;
        std::function<void(const std::string& message)> ioError;
    };

    explicit AsyncFileReader(EventLoop& loop) : _loop(loop) {}
    ~AsyncFileReader() { close(); }
    AsyncFileReader(const AsyncFileReader&) = delete;
    AsyncFileReader& operator=(const AsyncFileReader&) = delete;

    void open(std::filesystem::path file, Handlers handlers);
    void close();

    // The file's bytes, read now; throws core::Error saying why it cannot be read.
    static std::vector<uint8_t> readAll(const std::filesystem::path& file);

private:
    void run();

    EventLoop& _loop;
    EventLoop::Handle _pending = 0;
    std::filesystem::path _file;
    Handlers _handlers;
};

}  // namespace platform::runtime
