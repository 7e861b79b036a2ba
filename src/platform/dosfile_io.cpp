// Whole-file reading, line splitting, replacing a file so that no reader
// ever sees it half written, appends that other nodes cannot interleave and
// a caller's text held aside until it is confirmed.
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

// An open refused because the name is a symbolic link (O_NOFOLLOW) is a
// path/file access error that says so; anything else as usual.
[[noreturn]] void throw_open_error(int err, const std::string& path, int16_t location) {
    if (err == ELOOP) throw RuntimeError(kErrPathAccess, location, path + ": a symbolic link, not written through");
    throw_file_error(err, path, location);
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
    if (f.fd < 0) throw_file_error(errno, target, location);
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

void dos_append(std::string_view path, std::string_view data, int16_t location, Links links) {
    std::string real = dos_resolve(path);
    const int nofollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    FdGuard f{::open(real.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | nofollow, 0666)};
    if (f.fd < 0) {
        if (links == Links::Refuse) throw_open_error(errno, real, location);
        throw_file_error(errno, real, location);
    }
    // O_APPEND alone keeps each write() whole, but a block may take several
    // writes: the lock keeps another node's block out of the middle of ours.
    dosfile_detail::lock_or_throw(f.fd, F_WRLCK, real, location);
    struct stat st;
    if (::fstat(f.fd, &st) != 0) throw_file_error(errno, real, location);
    if (int err = write_all(f.fd, data)) {
        // Half a block would be read as the start of the next one.
        if (::ftruncate(f.fd, st.st_size) != 0) {
            // The write's error is the one to report.
        }
        throw_file_error(err, real, location);
    }
    if (::close(f.release()) != 0) throw_file_error(errno, real, location);
}

PendingFile::PendingFile(std::string_view target, std::string_view data, int16_t location)
    : target_(dos_resolve(target)), location_(location) {
    struct stat st;
    const bool existed = ::lstat(target_.c_str(), &st) == 0;
    if (existed && S_ISLNK(st.st_mode)) throw_open_error(ELOOP, target_, location_);
    if (existed && S_ISDIR(st.st_mode)) throw_file_error(EISDIR, target_, location_);

    FdGuard f{open_temp_beside(target_, existed ? 0600 : 0666, temp_)};
    if (f.fd < 0) {
        temp_.clear();
        throw_file_error(errno, target_, location_);
    }
    int err = 0;
    if (existed && ::fchmod(f.fd, st.st_mode & 07777) != 0) err = errno;
    if (!err) err = write_all(f.fd, data);
    if (!err && ::fsync(f.fd) != 0) err = errno;
    if (::close(f.release()) != 0 && !err) err = errno;
    if (err) {
        ::unlink(temp_.c_str());
        temp_.clear();
        throw_file_error(err, target_, location_);
    }
}

PendingFile::~PendingFile() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void PendingFile::commit() {
    // rename() never follows a link at the target, but a link placed there
    // meanwhile is refused as at the start rather than silently replaced.
    struct stat st;
    if (::lstat(target_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) throw_open_error(ELOOP, target_, location_);
    if (::rename(temp_.c_str(), target_.c_str()) != 0) throw_file_error(errno, target_, location_);
    temp_.clear();
    FdGuard dir{::open(folder_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
}

}  // namespace jobix
