/*
 * Wraps SQLite's default VFS so that a test can stop the disk at a chosen operation. The vfs_
 * functions reach their CrashVfs through pAppData and the file_ functions through the file's owner
 * field, and what they let through goes to the default VFS. Writes, truncates, syncs and deletes
 * first ask next_operation, which may answer with an error in place of the call. Opening a named
 * file and each successful sync put a copy of its bytes in synced_, and cut_power writes those
 * copies back. The object must exist before a connection is opened and outlive it.
 */
#include "crash_vfs.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>

namespace crash_vfs {
namespace {

// SQLite hands over raw memory for this and runs no constructor, so vfs_open builds `path` in
// place and the string has to be destroyed by hand.
struct CrashFile {
    sqlite3_file base;  // first, so SQLite's pointer is ours
    CrashVfs* owner;
    std::string path;
    sqlite3_file* real;  // the default VFS's file, right behind this struct
};

CrashFile& of(sqlite3_file* f) {
    return *reinterpret_cast<CrashFile*>(f);
}
sqlite3_file* real_of(sqlite3_file* f) {
    return of(f).real;
}

int file_close(sqlite3_file* f) {
    CrashFile& file = of(f);
    // A null pMethods means the default VFS has nothing open here, so there is nothing to close.
    int rc = file.real->pMethods ? file.real->pMethods->xClose(file.real) : SQLITE_OK;
    file.path.~basic_string();
    return rc;
}
int file_read(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
    return real_of(f)->pMethods->xRead(real_of(f), buf, amount, offset);
}
int file_write(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
    // Both codes are the same for a write: a full disk and a broken one differ only in what
    // last_error reports, ENOSPC or EIO.
    if (int rc = of(f).owner->next_operation(SQLITE_IOERR_WRITE, SQLITE_IOERR_WRITE)) return rc;
    return real_of(f)->pMethods->xWrite(real_of(f), buf, amount, offset);
}
int file_truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (int rc = of(f).owner->next_operation(SQLITE_IOERR_TRUNCATE, SQLITE_IOERR_TRUNCATE))
        return rc;
    return real_of(f)->pMethods->xTruncate(real_of(f), size);
}
int file_sync(sqlite3_file* f, int flags) {
    CrashFile& file = of(f);
    if (int rc = file.owner->next_operation(SQLITE_IOERR_FSYNC, SQLITE_IOERR_FSYNC)) return rc;
    int rc = file.real->pMethods->xSync(file.real, flags);
    // Copied only after the real sync has succeeded; after a failed one, the earlier copy stays
    // what a power cut brings back.
    if (rc == SQLITE_OK) file.owner->remember_synced(file.path, file.real);
    return rc;
}
int file_size(sqlite3_file* f, sqlite3_int64* size) {
    return real_of(f)->pMethods->xFileSize(real_of(f), size);
}
int file_lock(sqlite3_file* f, int level) {
    return real_of(f)->pMethods->xLock(real_of(f), level);
}
int file_unlock(sqlite3_file* f, int level) {
    return real_of(f)->pMethods->xUnlock(real_of(f), level);
}
int file_check_reserved(sqlite3_file* f, int* out) {
    return real_of(f)->pMethods->xCheckReservedLock(real_of(f), out);
}
int file_control(sqlite3_file* f, int op, void* arg) {
    // Answered from the planned fault: the default VFS never saw the failing call and has no error
    // of its own to report for it.
    if (op == SQLITE_FCNTL_LAST_ERRNO) {
        *static_cast<int*>(arg) = of(f).owner->last_error();
        return SQLITE_OK;
    }
    return real_of(f)->pMethods->xFileControl(real_of(f), op, arg);
}
int file_sector_size(sqlite3_file* f) {
    return real_of(f)->pMethods->xSectorSize(real_of(f));
}
int file_device_characteristics(sqlite3_file* f) {
    return real_of(f)->pMethods->xDeviceCharacteristics(real_of(f));
}
// The write-ahead log's index lives in shared memory; it is rebuilt from
// the journal after a crash, so it passes straight through.
int file_shm_map(sqlite3_file* f, int page, int page_size, int extend, void volatile** out) {
    return real_of(f)->pMethods->xShmMap(real_of(f), page, page_size, extend, out);
}
int file_shm_lock(sqlite3_file* f, int offset, int n, int flags) {
    return real_of(f)->pMethods->xShmLock(real_of(f), offset, n, flags);
}
void file_shm_barrier(sqlite3_file* f) {
    real_of(f)->pMethods->xShmBarrier(real_of(f));
}
int file_shm_unmap(sqlite3_file* f, int delete_flag) {
    return real_of(f)->pMethods->xShmUnmap(real_of(f), delete_flag);
}
// No memory-mapped reads: every page comes through file_read.
int file_fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // SQLITE_OK with a null pointer tells SQLite that no mapping is to be had, and it reads the
    // page with xRead instead.
    return SQLITE_OK;
}
int file_unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// Filled by position, so the order must follow sqlite3_io_methods. Version 3 is the one that has
// the two fetch entries; the shared-memory ones came with version 2.
const sqlite3_io_methods kMethods = {
    3,
    file_close,
    file_read,
    file_write,
    file_truncate,
    file_sync,
    file_size,
    file_lock,
    file_unlock,
    file_check_reserved,
    file_control,
    file_sector_size,
    file_device_characteristics,
    file_shm_map,
    file_shm_lock,
    file_shm_barrier,
    file_shm_unmap,
    file_fetch,
    file_unfetch,
};

CrashVfs& owner_of(sqlite3_vfs* vfs) {
    return *static_cast<CrashVfs*>(vfs->pAppData);
}

int vfs_open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* out_flags) {
    CrashVfs& owner = owner_of(vfs);
    CrashFile& file = of(f);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the open
    // has succeeded.
    file.base.pMethods = nullptr;
    file.owner = &owner;
    // The first byte past our struct; the constructor's szOsFile reserves the room for it.
    file.real = reinterpret_cast<sqlite3_file*>(&file + 1);
    // SQLite passes a null name for a temporary file. It is kept as an empty path, which also
    // keeps it out of the synced copies.
    new (&file.path) std::string(name ? name : "");
    int rc = owner.real()->xOpen(owner.real(), name, file.real, flags, out_flags);
    if (rc != SQLITE_OK) {
        // With pMethods still null, file_close will not run for this file, so the string is
        // destroyed here.
        file.path.~basic_string();
        return rc;
    }
    file.base.pMethods = &kMethods;
    // What is on the disk at opening survives a power cut, as anything
    // synced does.
    if (!file.path.empty()) owner.remember_synced(file.path, file.real);
    return SQLITE_OK;
}
int vfs_delete(sqlite3_vfs* vfs, const char* name, int sync_dir) {
    CrashVfs& owner = owner_of(vfs);
    if (int rc = owner.next_operation(SQLITE_IOERR_DELETE, SQLITE_IOERR_DELETE)) return rc;
    // Without this, a later power cut would write the deleted file back from its copy.
    owner.forget(name);
    return owner.real()->xDelete(owner.real(), name, sync_dir);
}
int vfs_access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return owner_of(vfs).real()->xAccess(owner_of(vfs).real(), name, flags, out);
}
int vfs_full_pathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return owner_of(vfs).real()->xFullPathname(owner_of(vfs).real(), name, size, out);
}
int vfs_randomness(sqlite3_vfs* vfs, int size, char* out) {
    return owner_of(vfs).real()->xRandomness(owner_of(vfs).real(), size, out);
}
int vfs_sleep(sqlite3_vfs* vfs, int microseconds) {
    return owner_of(vfs).real()->xSleep(owner_of(vfs).real(), microseconds);
}
int vfs_current_time(sqlite3_vfs* vfs, double* out) {
    return owner_of(vfs).real()->xCurrentTime(owner_of(vfs).real(), out);
}
int vfs_current_time_int64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return owner_of(vfs).real()->xCurrentTimeInt64(owner_of(vfs).real(), out);
}
// SQLite asks for the system error after an I/O error; the store turns
// ENOSPC into "disk full".
int vfs_last_error(sqlite3_vfs* vfs, int, char*) {
    return owner_of(vfs).last_error();
}

}  // namespace

CrashVfs::CrashVfs() {
    // Must come before our own registration: null asks for the current default, which afterwards
    // would be this object.
    real_ = sqlite3_vfs_find(nullptr);
    vfs_.iVersion = 2;
    vfs_.szOsFile = static_cast<int>(sizeof(CrashFile)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "crash-test";
    vfs_.pAppData = this;
    vfs_.xOpen = vfs_open;
    vfs_.xDelete = vfs_delete;
    vfs_.xAccess = vfs_access;
    vfs_.xFullPathname = vfs_full_pathname;
    vfs_.xRandomness = vfs_randomness;
    vfs_.xSleep = vfs_sleep;
    vfs_.xCurrentTime = vfs_current_time;
    vfs_.xGetLastError = vfs_last_error;
    vfs_.xCurrentTimeInt64 = vfs_current_time_int64;
    sqlite3_vfs_register(&vfs_, 1);
}

CrashVfs::~CrashVfs() {
    sqlite3_vfs_unregister(&vfs_);
    // The default VFS was never unregistered; registering it again with 1 makes it the default
    // once more.
    sqlite3_vfs_register(real_, 1);
}

// After a power cut the count stands still and the caller's I/O error is returned. The operation
// that triggers the cut is counted but not done.
int CrashVfs::next_operation(int io_error, int disk_full_error) {
    if (dead_) return io_error;
    ++operations_;
    // With >= a plan set after the count has passed power_cut_at still cuts at the very next
    // operation.
    if (plan_.power_cut_at > 0 && operations_ >= plan_.power_cut_at) {
        cut_power();
        return io_error;
    }
    // With fail_at 3, operations 1 and 2 pass and 3 fails; 4 passes again unless keeps_failing is
    // set.
    bool failing = plan_.fail_at > 0 && (operations_ == plan_.fail_at ||
                                         (plan_.keeps_failing && operations_ > plan_.fail_at));
    if (!failing) return SQLITE_OK;
    last_error_ = plan_.fault == Fault::DiskFull ? ENOSPC : EIO;
    return plan_.fault == Fault::DiskFull ? disk_full_error : io_error;
}

// Reads through the default VFS's file directly, so taking a copy is not counted and no planned
// fault can hit it. If the size or the bytes cannot be read, the previous copy stays.
void CrashVfs::remember_synced(const std::string& path, sqlite3_file* real) {
    sqlite3_int64 size = 0;
    if (real->pMethods->xFileSize(real, &size) != SQLITE_OK) return;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size > 0 &&
        real->pMethods->xRead(real, bytes.data(), static_cast<int>(size), 0) != SQLITE_OK)
        return;
    synced_[path] = std::move(bytes);
}

void CrashVfs::cut_power() {
    if (dead_) return;
    dead_ = true;
    // Every file as its last sync left it; what came after never reached
    // the disk. The shared-memory index is not among them: SQLite rebuilds
    // it from the journal.
    for (const auto& [path, bytes] : synced_) {
        // Truncating drops whatever was added since the copy: a file synced at 4096 bytes and
        // grown to 8192 is 4096 long again.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

}  // namespace crash_vfs
