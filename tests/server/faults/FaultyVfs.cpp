// FaultyVfs: every file method forwards to the system VFS's file, but writes and syncs first ask
// whether the armed fault strikes.
#include "faults/FaultyVfs.h"

#include <sqlite3.h>

#include <mutex>
#include <optional>

namespace topten::server::test {

namespace {

// Puts a thin layer between SQLite and the system VFS in which a write or sync can be made to fail
// on demand. Install registers a copy of the system VFS with its own Open, Open gives each file
// the kMethods table, and Write and Sync ask Strike before they forward. Arming, striking and
// reading the failure count share one FaultState under its mutex. Install must run before a
// database is opened, since open files stay with the VFS that opened them.
struct FaultState {
    std::mutex mutex;  // the store's writer may run on a thread of its own
    std::optional<DiskFault> armed;
    // Indexed by the value of DiskOperation, Write 0 and Sync 1, so a further operation needs a
    // larger array.
    int seen[2] = {0, 0};
    int failures = 0;
};

// The tests' fault: one per test program.
FaultState& State() {
    static FaultState state;
    return state;
}

// The SQLite error the armed fault gives this operation, or SQLITE_OK.
int Strike(DiskOperation operation) {
    FaultState& state = State();
    const std::lock_guard lock(state.mutex);
    // Operations of the other kind return before the count, so `nth` counts only the armed kind: a
    // sync does not bring an armed write fault closer.
    if (!state.armed || state.armed->operation != operation) {
        return SQLITE_OK;
    }
    const int count = ++state.seen[static_cast<int>(operation)];
    // With `nth` 3, counts 1 and 2 pass and 3 fails; 4 and later pass again unless the fault is
    // lasting.
    if (count < state.armed->nth || (count > state.armed->nth && !state.armed->lasting)) {
        return SQLITE_OK;
    }
    ++state.failures;
    if (state.armed->failure == DiskFailure::Full) {
        return SQLITE_FULL;
    }
    return operation == DiskOperation::Write ? SQLITE_IOERR_WRITE : SQLITE_IOERR_FSYNC;
}

// A file of ours: SQLite's handle first, then the system VFS's own file in the same block.
struct FaultyFile {
    // Must stay the first member: SQLite hands back a pointer to it, which Real casts to the whole
    // FaultyFile.
    sqlite3_file base;
    // Points into the block SQLite allocated, just past this struct, so it is never freed on its
    // own.
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->real;
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // SQLITE_OK is 0, so only a fault enters the branch, and then nothing of the data reaches the
    // real file.
    if (const int failed = Strike(DiskOperation::Write)) {
        return failed;
    }
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (const int failed = Strike(DiskOperation::Sync)) {
        return failed;
    }
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

// Version 3 of the table tells SQLite that the shared-memory methods and Fetch and Unfetch are
// present. The entries are positional and must keep the order of sqlite3_io_methods.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

sqlite3_vfs* System() {
    // Null asks for the default VFS, which after Install is the faulty one. The lookup is
    // therefore kept from the first call, which Install makes before registering; a fresh lookup
    // later would make Open call itself.
    static sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    return system;
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<FaultyFile*>(file);
    // The system's file starts right behind ours, in the room that `szOsFile` reserves in Install.
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    const int opened = System()->xOpen(System(), name, ours->real, flags, outFlags);
    // SQLite closes a file only when its methods are set, and only then may they be ours.
    ours->base.pMethods = opened == SQLITE_OK && ours->real->pMethods ? &kMethods : nullptr;
    return opened;
}

}  // namespace

void FaultyVfs::Install() {
    // Static because SQLite keeps the pointer it is given at registration and does not copy the
    // struct.
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs copy = *System();
        copy.zName = "faulty";
        // SQLite allocates this many bytes for each file. If FaultyFile takes 16 and the system's
        // file 120, the block is 136 bytes.
        copy.szOsFile = static_cast<int>(sizeof(FaultyFile)) + System()->szOsFile;
        copy.xOpen = Open;
        copy.pNext = nullptr;
        return copy;
    }();
    // The 1 makes this the default VFS, and the static initialiser keeps later calls from
    // registering again.
    static const bool registered = sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
    (void)registered;
}

void FaultyVfs::Arm(const DiskFault& fault) {
    FaultState& state = State();
    const std::lock_guard lock(state.mutex);
    state.armed = fault;
    state.seen[0] = state.seen[1] = 0;
    state.failures = 0;
}

void FaultyVfs::Disarm() {
    FaultState& state = State();
    const std::lock_guard lock(state.mutex);
    // Only the fault is cleared, so Failures can still be read after disarming.
    state.armed.reset();
}

int FaultyVfs::Failures() {
    FaultState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.failures;
}

}  // namespace topten::server::test
