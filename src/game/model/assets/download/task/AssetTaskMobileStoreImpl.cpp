/*
 * Resolves the target inside the storage folder and writes the buffer there with an
 * AsyncFileWriter. A refused path uses a zero timeout in place of the writer, and both ways meet
 * in finish(), which releases everything before it fires the completion.
 */
#include "game/model/assets/download/task/AssetTaskMobileStoreImpl.h"

#include "game/APIDataBase/ErrorReportSender.h"
#include "platform/core/Error.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/ContainedPath.h"

namespace game {

using platform::runtime::ApplicationFolders;

void AssetTaskMobileStoreImpl::register_() {
    const auto& storage = ApplicationFolders::current().storage();
    std::filesystem::path file;
    try {
        file = platform::runtime::ContainedPath::resolve(storage, url().url());
    } catch (const platform::core::Error& e) {
        // The text is built here because the error ends with the catch block; the timeout carries
        // its own copy.
        const std::string report = failureReport(
            std::string(ApplicationFolders::STORAGE_SCHEME) + url().url(), e.message(), e.stackTrace());
        _refusal = _loop->setTimeout(
            [this, report] {
                // Zeroed first, as finish() calls remove(), which would otherwise cancel the
                // timeout that is running now.
                _refusal = 0;
                _reports->sendReport(report);
                finish(AssetData());
            },
            0);
        return;
    }
    // Without a byte buffer an empty file is written, and the completed task still has bytes
    // rather than null.
    if (!_bytes.isBytes()) _bytes = Value::bytes();
    _writer = std::make_unique<platform::runtime::AsyncFileWriter>(*_loop);
    // The writer gets a copy of the bytes, so emptying _bytes in remove() does not change what is
    // being written.
    _writer->write(file, std::make_shared<const std::vector<uint8_t>>(_bytes.asBytes()),
                   {[this](uint64_t written, uint64_t total) { reportProgress(fraction(written, total)); },
                    [this] {
                        setProgress(1);
                        finish(AssetData::bytes(_bytes));
                    },
                    [this](const std::string&) { finish(AssetData()); }});
}

void AssetTaskMobileStoreImpl::finish(AssetData data) {
    setData(std::move(data));
    const auto self = shared_from_this();
    // Released before the completion: the buffer, which the data shares, is emptied.
    remove();
    fireComplete();
}

void AssetTaskMobileStoreImpl::remove() {
    if (_writer) _writer->close();
    if (_refusal != 0) _loop->cancel(_refusal);
    _refusal = 0;
    // Swapping with an empty vector lets the memory go, which clear() need not do. The value stays
    // a byte buffer, so the result is empty but not null.
    if (_bytes.isBytes()) Value::Bytes().swap(_bytes.asBytes());
}

}  // namespace game
