// What protects the shared and the callers' files: a lock another process
// holds is waited for a bounded time and a hang-up still ends the wait; a
// write that fails on a full disk leaves no fragment; a caller's text never
// goes through a symbolic link and replaces the old file only when kept.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "fake_platform_test.h"
#include "platform/dosfile.h"
#include "platform/runtime_error.h"
#include "platform/serial.h"
#include "temp_tree.h"

namespace jobix {
namespace {

// Another holder of a whole-file write lock: an open file description of
// its own, which conflicts with the door's as another process's would.
class OtherHolder {
public:
    explicit OtherHolder(const std::string& path) : fd_(::open(path.c_str(), O_RDWR)) {
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        held_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &fl) == 0;
    }
    ~OtherHolder() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

struct HungUp {};

class LockWait : public FakePlatformTest<> {
protected:
    void SetUp() override {
        FakePlatformTest::SetUp();
        ASSERT_TRUE(t.made());
        t.file("JOBIX.DAT", std::string(26, 'x'));
        t.file("ACME.ASW", "");
    }
    double now() { return fake.fake_clock.monotonic(); }
    TempTree t;
};

TEST_F(LockWait, AFileLockedElsewhereIsBusyAfterTheBoundedWait) {
    const std::function<void()> takers[] = {
        [&] { DosFile(t.path("jobix.dat"), DosFile::Mode::ReadWrite, 7).lock(); },
        [&] { DosFile(t.path("jobix.dat"), DosFile::Mode::Read, 7).lock(); },
        [&] { dos_append(t.path("acme.asw"), "block\r\n", 7); },
    };
    for (const auto& take : takers) {
        OtherHolder other(t.path("JOBIX.DAT"));
        OtherHolder other_answers(t.path("ACME.ASW"));
        ASSERT_TRUE(other.held() && other_answers.held());
        const double start = now();
        try {
            take();
            ADD_FAILURE() << "the lock was taken while another holder had it";
        } catch (const FileBusy& busy) {
            EXPECT_EQ(busy.number, kErrPermission);
            EXPECT_EQ(busy.location, 7);
            EXPECT_NE(std::string(busy.what()).find("busy"), std::string::npos);
        }
        EXPECT_GE(now() - start, kLockWaitSeconds);
        EXPECT_LT(now() - start, kLockWaitSeconds + 1);
    }
    EXPECT_EQ(t.read("ACME.ASW"), "");
    // Free again: taken at once, the clock untouched.
    const double start = now();
    DosFile(t.path("jobix.dat"), DosFile::Mode::ReadWrite, 7).lock();
    EXPECT_EQ(now(), start);
}

TEST_F(LockWait, AHangUpDuringTheWaitIsDeliveredAtOnce) {
    int16_t status = 0;
    ASSERT_EQ(COMOPEN(1, status, 0, 0, 0, 3, 0), 0);
    int losses = 0;
    set_carrier_loss_handler([&] {
        ++losses;
        throw HungUp{};
    });
    arm_carrier_event(true);
    OtherHolder other(t.path("JOBIX.DAT"));
    ASSERT_TRUE(other.held());
    line.hang_up();
    const double start = now();
    EXPECT_THROW(DosFile(t.path("jobix.dat"), DosFile::Mode::ReadWrite, 7).lock(), HungUp);
    EXPECT_EQ(losses, 1);
    EXPECT_LE(now() - start, kLockRetrySeconds);
}

// Runs `body` in a child whose files cannot grow past `limit` bytes, as
// on a full disk; gives the run-time number it failed with (0: none).
int with_file_limit(rlim_t limit, const std::function<void()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        int rc = 0;
        try {
            body();
        } catch (const RuntimeError& e) {
            rc = e.number;
        } catch (...) {
            rc = 99;
        }
        std::_Exit(rc);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FullDisk, AFailedWriteLeavesNoFragmentAtTheEnd) {
    TempTree t;
    // Room for 20 more bytes: each 52-byte record or block fails part way.
    const std::string two_records(104, 'r');
    struct Case {
        const char* what;
        std::function<void()> write;
    } cases[] = {
        {"record", [&] { DosFile(t.path("jobix.dat"), DosFile::Mode::Create, 1).write_at(104, std::string(52, 'n')); }},
        {"block", [&] { dos_append(t.path("jobix.dat"), std::string(52, 'n'), 1); }},
    };
    for (const Case& c : cases) {
        t.file("JOBIX.DAT", two_records);
        EXPECT_EQ(with_file_limit(124, c.write), kErrDiskFull) << c.what;
        EXPECT_EQ(t.read("JOBIX.DAT"), two_records) << c.what;
    }
    // A record rewritten inside the file never shrinks it.
    t.file("JOBIX.DAT", two_records);
    DosFile(t.path("jobix.dat"), DosFile::Mode::ReadWrite, 1).write_at(52, "in place");
    EXPECT_EQ(t.read("JOBIX.DAT").size(), 104u);
}

TEST(CallersText, NeverGoesThroughASymbolicLink) {
    TempTree t;
    t.file("elsewhere", "not the door's");
    ::symlink("elsewhere", t.path("ACME.ASW").c_str());
    ::symlink("elsewhere", t.path("7.RES").c_str());
    try {
        dos_append(t.path("acme.asw"), "answers\r\n", 5, Links::Refuse);
        ADD_FAILURE() << "appended through the link";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, kErrPathAccess);
        EXPECT_EQ(e.location, 5);
        EXPECT_NE(std::string(e.what()).find("symbolic link"), std::string::npos);
    }
    EXPECT_THROW(PendingFile(t.path("7.res"), "resume", 5), RuntimeError);
    EXPECT_EQ(t.read("elsewhere"), "not the door's");
    EXPECT_TRUE(std::filesystem::is_symlink(t.path("ACME.ASW")));
    EXPECT_TRUE(std::filesystem::is_symlink(t.path("7.RES")));
}

TEST(CallersText, ReplacesTheOldFileOnlyWhenKept) {
    TempTree t;
    t.file("7.RES", "the earlier resume");
    ::chmod(t.path("7.RES").c_str(), 0640);
    {
        PendingFile pending(t.path("7.res"), "a new resume", 1);
        EXPECT_EQ(dos_read_file(pending.temp_path(), 1), "a new resume");
        EXPECT_EQ(t.read("7.RES"), "the earlier resume");
        // Hidden from every listing of the door's files.
        EXPECT_TRUE(dos_search(t.path("*.RES")) == std::vector<std::string>{"7.RES"});
    }
    EXPECT_EQ(t.read("7.RES"), "the earlier resume");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.root()), {}), 1);

    PendingFile pending(t.path("7.res"), "a new resume", 1);
    pending.commit();
    EXPECT_EQ(t.read("7.RES"), "a new resume");
    struct stat st;
    ASSERT_EQ(::stat(t.path("7.RES").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.root()), {}), 1);
}

TEST(PrivateFile, IsCreatedForItsOwnerOnly) {
    TempTree t;
    DosFile(t.path("client.dat"), DosFile::Mode::CreatePrivate, 1).write_at(0, "record");
    struct stat st;
    ASSERT_EQ(::stat(t.path("client.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace jobix
