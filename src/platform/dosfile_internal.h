// Pieces shared by the DOS file layer's sources: the error thrown for a
// failed system call, whole-file record locks and the cleaned-up form of a
// DOS path. Not for use outside src/platform/dosfile*.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace jobix::dosfile_detail {

// Throws RuntimeError for errno `err` on `path`. A missing name whose
// folder is missing too is "Path not found" rather than "File not found".
[[noreturn]] void throw_file_error(int err, const std::string& path, int16_t location);

// Takes (F_RDLCK, F_WRLCK) or drops (F_UNLCK) a lock on the whole file,
// waiting for other holders up to kLockWaitSeconds. Returns 0 or the errno
// (EWOULDBLOCK when the file stayed locked).
int lock_whole_file(int fd, short type);
// lock_whole_file, with FileBusy or the run-time error thrown on failure.
void lock_or_throw(int fd, short type, const std::string& path, int16_t location);

// Writes every byte, retrying after interruptions. Returns 0 or the errno.
int write_all(int fd, std::string_view data);

// A path without its DOS drive prefix and with "\" as "/".
std::string dos_slashes(std::string_view path);

}  // namespace jobix::dosfile_detail
