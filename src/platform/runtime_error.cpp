// The system's error codes turned into the run-time numbers the error trap
// knows, so a failed file operation reports as the DOS run time would.
#include "platform/runtime_error.h"

#include <cerrno>

namespace jobix {

namespace {

struct ErrnoNumber {
    int err;
    int16_t number;
};

constexpr ErrnoNumber kErrnoNumbers[] = {
    {ENOENT, kErrFileNotFound},
    {ENOTDIR, kErrPathNotFound},
    {ELOOP, kErrPathNotFound},
    {ENOSPC, kErrDiskFull},
    {EDQUOT, kErrDiskFull},
    {EFBIG, kErrDiskFull},
    {EACCES, kErrPermission},
    {EPERM, kErrPermission},
    {EROFS, kErrPermission},
    {ETXTBSY, kErrPermission},
    {EISDIR, kErrPathAccess},
    {EEXIST, 58},        // File Already Exists
    {ENAMETOOLONG, 64},  // Bad file name
    {EBADF, 52},         // Bad File Number
    {EIO, kErrDeviceIo},
};

}  // namespace

int16_t error_number_from_errno(int err) {
    for (const auto& e : kErrnoNumbers)
        if (e.err == err) return e.number;
    // Anything else the system reports about a file is a device fault to DOS.
    return kErrDeviceIo;
}

}  // namespace jobix
