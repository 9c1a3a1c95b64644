// FaultyVfs: a SQLite VFS over the system's, for tests only (the shipped server has nothing of
// the kind): it counts every file write and sync SQLite makes and, once armed, makes the n-th one
// - and, for a lasting fault, every one after it - fail as a broken disk (SQLITE_IOERR_WRITE,
// SQLITE_IOERR_FSYNC) or a full one (SQLITE_FULL) would. Installed as the default VFS, so a
// Store opened afterwards runs on it.
#pragma once

namespace topten::server::test {

enum class DiskOperation { Write, Sync };
enum class DiskFailure { Broken, Full };

struct DiskFault {
    DiskOperation operation = DiskOperation::Write;
    int nth = 1;  // counted from the arming, 1 the next one
    DiskFailure failure = DiskFailure::Broken;
    bool lasting = false;  // every later one fails too, until disarmed
};

class FaultyVfs {
  public:
    static void Install();  // once; later calls do nothing
    static void Arm(const DiskFault& fault);
    static void Disarm();
    static int Failures();  // since the last arming
};

}  // namespace topten::server::test
