/*
 * Puts a layer between SQLite and the system's file system that can make changes to the disk fail
 * from a chosen write on. Constructing a CrashingDisk registers the layer as SQLite's default and
 * destroying it removes it, so a database must be opened in between to be affected. An opened file
 * carries the system's own file behind it, and the shim functions pass their calls on to that one.
 * Writes, truncations, syncs and deletions first consult the current disk and return an I/O error
 * if it refuses, while reads and locks always go through.
 */
#include "localserver/CrashingDisk.h"

#include <sqlite3.h>

#include <stdexcept>

namespace brannoc::localserver {
namespace {

// The object that decides about writes; while it is null everything passes. The shim functions get
// no pointer to it from SQLite, hence the global.
CrashingDisk* disk = nullptr;
sqlite3_vfs* original = nullptr;
// SQLite keeps a pointer to this after registration, so it must outlive the connections that use
// it.
sqlite3_vfs shim;

/// The file of the system's own file system follows it.
struct ShimFile {
    // Must stay the first member: SQLite knows just this part, and its pointer is cast back to the
    // whole ShimFile.
    sqlite3_file base;
    // Points to the first byte after the ShimFile, which is there because szOsFile asks for room
    // for both.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile* shimOf(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file);
}

const sqlite3_io_methods* realMethods(sqlite3_file* file) {
    return shimOf(file)->real()->pMethods;
}

// Not a mere question: allowWrite() spends one of the writes left, so it is to be called once per
// operation.
bool mayWrite() {
    return !disk || disk->allowWrite();
}

// Passed on even after a crash, so the system's file handle is released.
int shimClose(sqlite3_file* file) {
    return realMethods(file)->xClose(shimOf(file)->real());
}
int shimRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return realMethods(file)->xRead(shimOf(file)->real(), buffer, amount, offset);
}
int shimWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (!mayWrite())
        return SQLITE_IOERR_WRITE;
    return realMethods(file)->xWrite(shimOf(file)->real(), buffer, amount, offset);
}
// Counts as a write like any other, because it changes the file.
int shimTruncate(sqlite3_file* file, sqlite3_int64 size) {
    if (!mayWrite())
        return SQLITE_IOERR_TRUNCATE;
    return realMethods(file)->xTruncate(shimOf(file)->real(), size);
}
// Asks isDead() and not mayWrite(), so a sync fails after the crash but uses up no write.
int shimSync(sqlite3_file* file, int flags) {
    if (disk && disk->isDead())
        return SQLITE_IOERR_FSYNC;
    return realMethods(file)->xSync(shimOf(file)->real(), flags);
}
int shimFileSize(sqlite3_file* file, sqlite3_int64* size) {
    return realMethods(file)->xFileSize(shimOf(file)->real(), size);
}
int shimLock(sqlite3_file* file, int level) {
    return realMethods(file)->xLock(shimOf(file)->real(), level);
}
int shimUnlock(sqlite3_file* file, int level) {
    return realMethods(file)->xUnlock(shimOf(file)->real(), level);
}
int shimCheckReservedLock(sqlite3_file* file, int* out) {
    return realMethods(file)->xCheckReservedLock(shimOf(file)->real(), out);
}
int shimFileControl(sqlite3_file* file, int operation, void* argument) {
    return realMethods(file)->xFileControl(shimOf(file)->real(), operation, argument);
}
int shimSectorSize(sqlite3_file* file) {
    return realMethods(file)->xSectorSize(shimOf(file)->real());
}
int shimDeviceCharacteristics(sqlite3_file* file) {
    return realMethods(file)->xDeviceCharacteristics(shimOf(file)->real());
}
int shimShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return realMethods(file)->xShmMap(shimOf(file)->real(), region, size, extend, out);
}
int shimShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return realMethods(file)->xShmLock(shimOf(file)->real(), offset, count, flags);
}
void shimShmBarrier(sqlite3_file* file) {
    realMethods(file)->xShmBarrier(shimOf(file)->real());
}
// With a flag of 0 the shared memory is let go but its file stays.
int shimShmUnmap(sqlite3_file* file, int deleteFlag) {
    // A dead process removes nothing.
    return realMethods(file)->xShmUnmap(shimOf(file)->real(), disk && disk->isDead() ? 0 : deleteFlag);
}
int shimFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return realMethods(file)->xFetch(shimOf(file)->real(), offset, amount, out);
}
int shimUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
    return realMethods(file)->xUnfetch(shimOf(file)->real(), offset, pointer);
}

// Version 3 tells SQLite that the shared-memory and fetch methods are present too. The entries are
// matched by position, so their order must follow sqlite3_io_methods.
const sqlite3_io_methods SHIM_METHODS{3,
                                      shimClose,
                                      shimRead,
                                      shimWrite,
                                      shimTruncate,
                                      shimSync,
                                      shimFileSize,
                                      shimLock,
                                      shimUnlock,
                                      shimCheckReservedLock,
                                      shimFileControl,
                                      shimSectorSize,
                                      shimDeviceCharacteristics,
                                      shimShmMap,
                                      shimShmLock,
                                      shimShmBarrier,
                                      shimShmUnmap,
                                      shimFetch,
                                      shimUnfetch};

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    ShimFile* opened = shimOf(file);
    // SQLite calls xClose on a file whose methods are set, even if opening it failed. They are
    // therefore cleared first and set just when the real file has its own, whatever the result
    // code; otherwise shimClose would follow a null pointer.
    opened->base.pMethods = nullptr;
    // The original is passed as the file system, not the shim, because its functions expect their
    // own structure.
    const int code = original->xOpen(original, name, opened->real(), flags, outFlags);
    if (opened->real()->pMethods)
        opened->base.pMethods = &SHIM_METHODS;
    return code;
}

// After the crash a journal that SQLite wants to remove stays on disk, as it would after a real
// one.
int shimDelete(sqlite3_vfs*, const char* name, int syncDirectory) {
    if (disk && disk->isDead())
        return SQLITE_IOERR_DELETE;
    return original->xDelete(original, name, syncDirectory);
}

int shimAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return original->xAccess(original, name, flags, out);
}

int shimFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return original->xFullPathname(original, name, size, out);
}

}  // namespace

CrashingDisk::CrashingDisk() {
    if (disk)
        throw std::logic_error("Only one disk can crash at a time");
    // Done once in the life of the program. The default must be looked up before the shim is
    // registered, or the shim would find itself and call itself without end.
    if (!original) {
        original = sqlite3_vfs_find(nullptr);
        // Copies the members that are not replaced below, such as those for random bytes, sleeping
        // and time.
        shim = *original;
        // Version 1 keeps SQLite from using the later members that came along with the copy.
        shim.iVersion = 1;
        // SQLite reserves this many bytes for a file: the ShimFile and, right behind it, the
        // system's own.
        shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + original->szOsFile;
        shim.zName = "crashing";
        // The copied link belongs to the original's place in SQLite's list; registering sets a new
        // one.
        shim.pNext = nullptr;
        shim.xOpen = shimOpen;
        shim.xDelete = shimDelete;
        shim.xAccess = shimAccess;
        shim.xFullPathname = shimFullPathname;
    }
    disk = this;
    // The 1 makes it the default, so databases opened without naming a file system use it.
    sqlite3_vfs_register(&shim, 1);
}

// Files still open keep their shim methods, and with disk null their writes reach the real file
// again.
CrashingDisk::~CrashingDisk() {
    sqlite3_vfs_unregister(&shim);
    disk = nullptr;
}

// Without a limit every write is let through. With a limit of 2, two pass and bring it to 0, where
// it stays, so the third and all later ones fail. Refused writes are not added to _writes.
bool CrashingDisk::allowWrite() {
    if (_writesLeft) {
        if (*_writesLeft == 0)
            return false;
        --*_writesLeft;
    }
    ++_writes;
    return true;
}

}  // namespace brannoc::localserver
