// DOS-style files on a case-sensitive file system: every path component is
// resolved case-insensitively when the exact name is absent, "\" is "/",
// directory search takes DOS wildcards, and files shared with other nodes
// are written under short POSIX record locks. Every file operation of the
// door goes through here. Failures throw RuntimeError with the caller's
// location number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jobix {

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
void dos_append(std::string_view path, std::string_view data, int16_t location);

// A file opened for shared reading and writing of records at offsets.
class DosFile {
public:
    enum class Mode { Read, ReadWrite, Create /* read-write, created when missing */ };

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
    void write_at(long offset, std::string_view data);
    // An exclusive lock of the whole file, held until unlock() or close
    // (a file opened for reading takes a shared lock, which still keeps
    // writers out).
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
