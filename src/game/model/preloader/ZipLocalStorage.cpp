/*
 * Unpacks arrived pack zips through a chain of single-file store requests. store lists the members
 * of every pack and checks their total size, then writeNext reads one member and registers with
 * the loader; resourcesComplete checks the write, deregisters and calls writeNext again. The chain
 * ends in finish, reached directly or through fail, which sets the completion trigger on success
 * and failure alike.
 */
#include "game/model/preloader/ZipLocalStorage.h"

#include <algorithm>

#include "game/GlobalConst.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/preloader/LibItem.h"
#include "game/model/preloader/PackDocuments.h"
#include "platform/core/Error.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/RuntimeInfo.h"

namespace game {

using platform::core::Value;

ZipLocalStorage::ZipLocalStorage() = default;
ZipLocalStorage::~ZipLocalStorage() = default;

void ZipLocalStorage::inject(platform::mvc::Injector& in) {
    in.fill(_assets);
}

void ZipLocalStorage::store(const IResourceRefer::Items& dictionary) {
    if (GlobalConst::IS_ANDROID()) return finish();
    // A false from collect means fail has already completed the storage, so nothing more may be
    // started here.
    for (const auto& [key, item] : dictionary)
        if (!collect(*item)) return;
    const uint64_t free = platform::runtime::RuntimeInfo::instance().freeSpace(
        platform::runtime::ApplicationFolders::current().storage());
    const uint64_t limit = std::min(free, MAX_PACK_BYTES);
    // Summed against the limit, so that no declared size can wrap the total round.
    uint64_t declared = 0;
    for (const Entry& entry : _entries) {
        // With a limit of 100 and members of 60 and 50, the second is compared with the 40 left
        // and fails. declared never exceeds limit, so the subtraction cannot go below zero.
        if (entry.size > limit - declared)
            return fail("the pack declares more than the " + std::to_string(limit) + " bytes it may take");
        declared += entry.size;
    }
    writeNext();
}

bool ZipLocalStorage::collect(const ResourceItem& item) {
    if (!isPackItem(item)) return true;
    const std::shared_ptr<const platform::runtime::ZipArchive> archive = packArchive(item);
    if (!archive) {
        fail("the pack " + item.url().url() + " did not arrive as a readable zip" +
             (item.hasError() ? ": " + item.error() : std::string()));
        return false;
    }
    const std::string& src = item.url().url();
    if (!LibItem::isSafeSrc(src)) {
        fail("the pack " + src + " is not a relative path of plain segments ending .zip");
        return false;
    }
    const std::string folder = src.substr(0, src.rfind('.'));
    for (const std::string& name : archive->names()) {
        if (name.empty() || name.back() == '/') continue;
        const uint64_t size = archive->sizeOf(name);
        if (size == 0) continue;
        _entries.push_back({folder + "/" + name, archive, name, size});
    }
    return true;
}

void ZipLocalStorage::writeNext() {
    if (_next == _entries.size()) return finish();
    // _next moves on before the write starts, so the call made after completion takes the
    // following member.
    Entry& entry = _entries[_next++];
    Value::Bytes bytes;
    try {
        std::vector<uint8_t> read = entry.archive->read(entry.member, entry.size);
        bytes.assign(read.begin(), read.end());
    } catch (const platform::core::Error& e) {
        return fail(e.message());
    }
    _currentPath = entry.path;
    _current = Value::bytes(std::move(bytes));
    _assets->registerRefer(shared_from_this());
}

void ZipLocalStorage::resourceList(std::vector<ResourceParam>& list) {
    list.emplace_back(_currentPath, ResourceType::BYTES, std::nullopt, false, false,
                      &TaskType::INTERNAL_STORE, _current);
}

void ZipLocalStorage::resourcesComplete(const Items& dictionary) {
    // A written file hands back its (emptied) buffer; a failed write hands back none.
    const auto found = dictionary.find(_currentPath);
    const bool written = found != dictionary.end() && found->second->dynamicData().isBytes();
    _current = Value::null();
    // Deregistered before writeNext, which registers this same object again for the next member.
    _assets->removeRefer(shared_from_this());
    if (!written) return fail(_currentPath + " could not be written to the storage folder");
    writeNext();
}

void ZipLocalStorage::fail(const std::string& why) {
    // The reason is set before finish fires the trigger, so a listener already finds failed()
    // true.
    _failure = why;
    finish();
}

void ZipLocalStorage::finish() {
    // Archives and the buffer are released before the trigger is set, so listeners run with the
    // pack's memory already let go by this storage.
    for (Entry& entry : _entries) entry.archive.reset();
    _entries.clear();
    _current = Value::null();
    _completionTrigger->setTriggerValue(true);
}

}  // namespace game
