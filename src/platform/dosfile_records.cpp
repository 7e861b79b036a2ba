// DosFile: a file opened shared by every node, read and written as records
// at offsets, with a whole-file lock for read-modify-write steps.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/dosfile.h"
#include "platform/dosfile_internal.h"
#include "platform/runtime_error.h"

namespace jobix {

using dosfile_detail::throw_file_error;

DosFile::DosFile(std::string_view path, Mode mode, int16_t location) : location_(location) {
    path_ = dos_resolve(path);
    int flags = O_CLOEXEC;
    mode_t create_mode = 0666;
    switch (mode) {
        case Mode::Read: flags |= O_RDONLY; break;
        case Mode::ReadWrite: flags |= O_RDWR; break;
        case Mode::Create: flags |= O_RDWR | O_CREAT; break;
        case Mode::CreatePrivate:
            flags |= O_RDWR | O_CREAT;
            create_mode = 0600;
            break;
    }
    int fd = ::open(path_.c_str(), flags, create_mode);
    if (fd < 0) throw_file_error(errno, path_, location_);
    struct stat st;
    int err = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (err) {
        ::close(fd);
        throw_file_error(err, path_, location_);
    }
    fd_ = fd;
    writable_ = mode != Mode::Read;
}

DosFile::~DosFile() { close(); }

DosFile::DosFile(DosFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), location_(other.location_), writable_(other.writable_),
      path_(std::move(other.path_)) {}

DosFile& DosFile::operator=(DosFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        location_ = other.location_;
        writable_ = other.writable_;
        path_ = std::move(other.path_);
    }
    return *this;
}

long DosFile::size() const {
    struct stat st;
    if (::fstat(fd_, &st) != 0) throw_file_error(errno, path_, location_);
    return static_cast<long>(st.st_size);
}

std::string DosFile::read_at(long offset, long length) const {
    std::string data(static_cast<size_t>(length), '\0');
    size_t got = 0;
    while (got < data.size()) {
        ssize_t n = ::pread(fd_, data.data() + got, data.size() - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw_file_error(errno, path_, location_);
        }
        if (n == 0) throw RuntimeError(kErrInputPastEnd, location_, path_ + ": input past end");
        got += static_cast<size_t>(n);
    }
    return data;
}

void DosFile::write_at(long offset, std::string_view data) {
    const long before = size();
    size_t put = 0;
    while (put < data.size()) {
        ssize_t n = ::pwrite(fd_, data.data() + put, data.size() - put, static_cast<off_t>(offset + put));
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            // Under the caller's lock nobody else has grown the file since.
            if (offset + static_cast<long>(data.size()) > before && ::ftruncate(fd_, before) != 0) {
                // Nothing more can be done: the write's error is the one to report.
            }
            throw_file_error(err, path_, location_);
        }
        put += static_cast<size_t>(n);
    }
}

void DosFile::lock() {
    // A file opened for reading only can hold a read lock, which still keeps
    // every writer out while it is held.
    dosfile_detail::lock_or_throw(fd_, writable_ ? F_WRLCK : F_RDLCK, path_, location_);
}

void DosFile::unlock() {
    if (fd_ >= 0) dosfile_detail::lock_whole_file(fd_, F_UNLCK);
}

void DosFile::close() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

}  // namespace jobix
