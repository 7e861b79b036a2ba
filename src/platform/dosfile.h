// DOS-style files on a case-sensitive file system: every path component is
// resolved case-insensitively when the exact name is absent, "\" is "/",
// directory search takes DOS wildcards, and files shared with other nodes
// are written under short POSIX record locks, waited for a bounded time.
// Every file operation of the door goes through here. Failures throw
// RuntimeError with the caller's location number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime_error.h"

namespace jobix {

// How long a shared file's lock is waited for while another process holds
// it (a stuck node, a backup, a tool), and the longest pause between tries.
// Between tries a caller's hang-up is delivered as the carrier-loss event.
inline constexpr double kLockWaitSeconds = 10.0;
inline constexpr double kLockRetrySeconds = 0.1;

// A shared file whose lock another process held for all of kLockWaitSeconds.
// Its run-time number is the sharing violation's, 70.
class FileBusy : public RuntimeError {
public:
    FileBusy(const std::string& path, int16_t location)
        : RuntimeError(kErrPermission, location, path + ": busy (locked by another process)"), path(path) {}
    std::string path;
};

// Whether the last component of a path may be a symbolic link. Files that
// take a caller's text refuse one: the text must never land wherever a link
// points (error 75, the link left alone).
enum class Links { Follow, Refuse };

// The path with "\" turned into "/", a drive prefix ("C:") dropped, and
// every existing component matched case-insensitively; components that do
// not exist are kept as given, so a new file gets the name it was given.
std::string dos_resolve(std::string_view path);

// A path read from a configuration or drop file with its drive letter
// mapped the way DOS emulators map drives: "C:\PCB\USERS" becomes
// "/srv/drive_c\PCB\USERS" when LINTEL_DRIVE_C=/srv/drive_c. Without such a
// variable (or a drive letter) the path is returned as it is, and the
// letter is later dropped by dos_resolve.
std::string dos_drive_path(std::string_view path);

bool dos_exists(std::string_view path);     // a regular file or folder
bool dos_is_file(std::string_view path);    // a regular file
// Deletes a file; a missing file is no error.
void dos_delete(std::string_view path, int16_t location = 0);

// Names (without folder) of the regular files matching a DOS wildcard
// ("*.INV", "DIR\\*.RES"), case-insensitively, in name order. "*.*" is
// every file; hidden (dot) files only match a pattern starting with a dot.
std::vector<std::string> dos_search(std::string_view pattern);

// The whole file; throws (53 and so on) when it cannot be read.
std::string dos_read_file(std::string_view path, int16_t location);
// Splits text into lines at CR LF, a lone CR or a lone LF; a last line
// without a line end counts, an empty text has no lines.
std::vector<std::string> split_lines(std::string_view text);

// Replaces the file whole: written beside it and renamed into place, so a
// reader never sees half of it.
void dos_write_file(std::string_view path, std::string_view data, int16_t location);
// Appends the data as one block under an exclusive lock; creates the file.
// A failed write cuts the file back to its size before the block, so no
// torn block is left for the next one to follow.
void dos_append(std::string_view path, std::string_view data, int16_t location,
                Links links = Links::Follow);

// A caller's text bound for `target`, written first to a hidden file beside
// it, so the old file stays as it was until commit(). Without commit() the
// hidden file is removed when this goes (a "No" or a hang-up), and the old
// one is kept. The target must not be a symbolic link (error 75).
class PendingFile {
public:
    PendingFile(std::string_view target, std::string_view data, int16_t location);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // The hidden file, to be shown before the writer decides.
    const std::string& temp_path() const { return temp_; }
    // Puts the new text in place of the old file, whole.
    void commit();

private:
    std::string target_;
    std::string temp_;
    int16_t location_;
};

// A file opened for shared reading and writing of records at offsets.
class DosFile {
public:
    enum class Mode {
        Read,
        ReadWrite,
        Create,         // read-write, created when missing
        CreatePrivate,  // read-write, created readable by its owner only
    };

    DosFile() = default;
    DosFile(std::string_view path, Mode mode, int16_t location);
    ~DosFile();
    DosFile(DosFile&& other) noexcept;
    DosFile& operator=(DosFile&& other) noexcept;
    DosFile(const DosFile&) = delete;
    DosFile& operator=(const DosFile&) = delete;

    bool is_open() const { return fd_ >= 0; }
    long size() const;
    // Exactly `length` bytes at `offset`; throws 62 when the file ends first.
    std::string read_at(long offset, long length) const;
    // A write that fails (a full disk) after growing the file cuts it back
    // to its size before, so no fragment of a record is left at its end.
    void write_at(long offset, std::string_view data);
    // An exclusive lock of the whole file, held until unlock() or close
    // (a file opened for reading takes a shared lock, which still keeps
    // writers out). Throws FileBusy after kLockWaitSeconds.
    void lock();
    void unlock();
    void close();

private:
    int fd_ = -1;
    int16_t location_ = 0;
    bool writable_ = false;
    std::string path_;
};

}  // namespace jobix
