// Whole-file reading, line splitting, replacing a file so that no reader
// ever sees it half written, and appends that other nodes cannot interleave.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "platform/dosfile.h"
#include "platform/dosfile_internal.h"
#include "platform/runtime_error.h"

namespace jobix {

using dosfile_detail::throw_file_error;
using dosfile_detail::write_all;

namespace {

// Closes a descriptor on every way out.
struct FdGuard {
    int fd;
    ~FdGuard() {
        if (fd >= 0) ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

std::string folder_of(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A fresh hidden name beside `target`, opened exclusively.
int open_temp_beside(const std::string& target, int mode, std::string& temp) {
    static std::atomic<unsigned> counter{0};
    auto slash = target.find_last_of('/');
    std::string prefix = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = prefix + "." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes the whole of `data` over the file where it is, then cuts it to
// that length and flushes it: longer data never leaves the file short, and a
// failure part way leaves what the old file had past the new bytes. False
// when the file cannot be opened for writing (the caller's error stands);
// throws for a failure while writing.
bool rewrite_in_place(const std::string& target, std::string_view data, int16_t location) {
    FdGuard f{::open(target.c_str(), O_WRONLY | O_CLOEXEC)};
    if (f.fd < 0) return false;
    auto fail = [&](int err) { throw_file_error(err, target, location); };
    if (int err = write_all(f.fd, data)) fail(err);
    if (::ftruncate(f.fd, static_cast<off_t>(data.size())) != 0) fail(errno);
    if (::fsync(f.fd) != 0) fail(errno);
    if (::close(f.release()) != 0) fail(errno);
    return true;
}

}  // namespace

std::string dos_read_file(std::string_view path, int16_t location) {
    std::string real = dos_resolve(path);
    FdGuard f{::open(real.c_str(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0) throw_file_error(errno, real, location);
    struct stat st;
    if (::fstat(f.fd, &st) != 0) throw_file_error(errno, real, location);
    if (S_ISDIR(st.st_mode)) throw_file_error(EISDIR, real, location);

    std::string data;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw_file_error(errno, real, location);
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    return data;
}

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

void dos_write_file(std::string_view path, std::string_view data, int16_t location) {
    std::string target = dos_resolve(path);
    struct stat st;
    bool existed = ::stat(target.c_str(), &st) == 0;
    if (existed && S_ISDIR(st.st_mode)) throw_file_error(EISDIR, target, location);
    if (existed) {
        // A symlinked data file is replaced where it lives; renaming over
        // the link would cut it loose from the sysop's real file.
        if (char* real = ::realpath(target.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }

    std::string temp;
    FdGuard f{open_temp_beside(target, existed ? 0600 : 0666, temp)};
    if (f.fd < 0) {
        const int err = errno;
        // A node folder the door may not create files in, holding a drop
        // file it may write: the file is rewritten where it is instead.
        if (existed && (err == EACCES || err == EPERM) && rewrite_in_place(target, data, location)) return;
        throw_file_error(err, target, location);
    }
    auto fail = [&](int err) {
        ::close(f.release());
        ::unlink(temp.c_str());
        throw_file_error(err, target, location);
    };
    if (existed) {
        // The replacement keeps the old file's permissions (and, where we
        // may, its owner), so a sysop's setup survives the rewrite.
        if (::fchown(f.fd, st.st_uid, st.st_gid) != 0) {
            // Only root may give a file away; otherwise it stays ours.
        }
        if (::fchmod(f.fd, st.st_mode & 07777) != 0) fail(errno);
    }
    if (int err = write_all(f.fd, data)) fail(err);
    if (::fsync(f.fd) != 0) fail(errno);
    if (::close(f.release()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        throw_file_error(err, target, location);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        throw_file_error(err, target, location);
    }
    // The rename itself is durable only once the folder is synced.
    FdGuard dir{::open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
}

void dos_append(std::string_view path, std::string_view data, int16_t location) {
    std::string real = dos_resolve(path);
    FdGuard f{::open(real.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666)};
    if (f.fd < 0) throw_file_error(errno, real, location);
    // O_APPEND alone keeps each write() whole, but a block may take several
    // writes: the lock keeps another node's block out of the middle of ours.
    if (int err = dosfile_detail::lock_whole_file(f.fd, F_WRLCK)) throw_file_error(err, real, location);
    if (int err = write_all(f.fd, data)) throw_file_error(err, real, location);
    if (::close(f.release()) != 0) throw_file_error(errno, real, location);
}

}  // namespace jobix
