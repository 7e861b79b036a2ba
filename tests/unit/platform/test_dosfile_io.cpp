// Whole-file I/O: line splitting, replacing a file atomically (the old one
// survives a failed write), appends from several processes at once, and
// records read and written at offsets under a whole-file lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "platform/dosfile.h"
#include "platform/posix_platform.h"
#include "platform/runtime_error.h"
#include "temp_tree.h"

namespace jobix {
namespace {

// Runs `body` in a child process and gives its exit status (-1 when it did
// not exit normally). The child never returns into the test runner.
template <class Body>
int in_child(Body body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        int rc = 99;
        try {
            rc = body();
        } catch (...) {
            rc = 98;
        }
        std::_Exit(rc);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> folder_names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SplitLines, AnyLineEndAndALastLineWithoutOne) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n\r", {"", ""}},
        {"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends, not one
    };
    for (const auto& c : cases) EXPECT_EQ(split_lines(c.text), c.lines) << "[" << c.text << "]";
}

TEST(DosWriteFile, ReplacesTheFileWholeKeepingItsPermissions) {
    TempTree t;
    t.file("USERS.DAT", "old contents");
    ::chmod(t.path("USERS.DAT").c_str(), 0640);
    dos_write_file(t.path("users.dat"), "new", 1);
    EXPECT_EQ(t.read("USERS.DAT"), "new");
    struct stat st;
    ASSERT_EQ(::stat(t.path("USERS.DAT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(folder_names(t.root()), std::vector<std::string>{"USERS.DAT"});
}

TEST(DosWriteFile, WritesThroughASymlinkToTheRealFile) {
    TempTree t;
    t.file("real.dat", "old");
    ::symlink("real.dat", t.path("LINK.DAT").c_str());
    dos_write_file(t.path("link.dat"), "new", 1);
    EXPECT_TRUE(std::filesystem::is_symlink(t.path("LINK.DAT")));
    EXPECT_EQ(t.read("real.dat"), "new");
}

TEST(DosWriteFile, AFailedWriteLeavesTheOldFileAndNoLitter) {
    TempTree t;
    t.file("DOOR.SYS", "the old drop file");
    // The disk "fills" after 10 bytes: the file size limit fails the write.
    int number = in_child([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{10, 10};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        try {
            dos_write_file(t.path("door.sys"), std::string(100, 'x'), 1);
        } catch (const RuntimeError& e) {
            return static_cast<int>(e.number);
        }
        return 0;
    });
    EXPECT_EQ(number, kErrDiskFull);
    EXPECT_EQ(t.read("DOOR.SYS"), "the old drop file");
    EXPECT_EQ(folder_names(t.root()), std::vector<std::string>{"DOOR.SYS"});
}

// Several nodes append blocks of lines to one log at once: every block
// arrives whole, none is lost.
TEST(DosAppend, ConcurrentAppendsStayWholeBlocks) {
    TempTree t;
    constexpr int kChildren = 4, kBlocks = 200;
    std::vector<pid_t> pids;
    for (int c = 0; c < kChildren; ++c) {
        pid_t pid = ::fork();
        if (pid == 0) {
            // A node waits for the others' locks on its real clock.
            PosixPlatform node(false);
            install_platform(&node);
            try {
                for (int b = 0; b < kBlocks; ++b) {
                    // Long enough that a block may take more than one write.
                    std::string block;
                    for (int line = 0; line < 3; ++line)
                        block += std::to_string(c) + " " + std::to_string(b) + " " + std::to_string(line) + " " +
                                 std::string(1500, static_cast<char>('a' + c)) + "\r\n";
                    dos_append(t.path("LINTEL.ERR"), block, 1);
                }
            } catch (...) {
                std::_Exit(1);
            }
            std::_Exit(0);
        }
        pids.push_back(pid);
    }
    for (pid_t pid : pids) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    std::string text = dos_read_file(t.path("lintel.err"), 1);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    auto lines = split_lines(text);
    ASSERT_EQ(lines.size(), static_cast<size_t>(kChildren * kBlocks * 3));
    std::map<int, int> next_block;  // per child: blocks arrive in order, lines in a block together
    for (size_t i = 0; i < lines.size(); i += 3) {
        int c = -1, b = -1, l = -1;
        for (int k = 0; k < 3; ++k) {
            std::istringstream in(lines[i + k]);
            std::string fill;
            in >> c >> b >> l >> fill;
            ASSERT_EQ(l, k) << "line " << i + k;
            ASSERT_EQ(fill, std::string(1500, static_cast<char>('a' + c))) << "line " << i + k;
            if (k == 0) {
                ASSERT_EQ(b, next_block[c]) << "line " << i;
                ++next_block[c];
            }
        }
    }
    for (int c = 0; c < kChildren; ++c) EXPECT_EQ(next_block[c], kBlocks);
}

TEST(DosFileRecords, WritesAndReadsAtOffsets) {
    TempTree t;
    DosFile f(t.path("CLIENT.DAT"), DosFile::Mode::Create, 4);
    f.write_at(10, "record two");
    f.write_at(0, "record one");
    EXPECT_EQ(f.size(), 20);
    EXPECT_EQ(f.read_at(10, 10), "record two");
    EXPECT_EQ(f.read_at(0, 6), "record");
    DosFile moved = std::move(f);
    EXPECT_FALSE(f.is_open());
    EXPECT_EQ(moved.read_at(7, 3), "one");
}

// What another node sees while this one holds the lock: a classic POSIX
// probe from another process is refused until the lock is released.
TEST(DosFileRecords, LockKeepsOtherProcessesOut) {
    TempTree t;
    t.file("JOBIX.DAT", std::string(64, ' '));
    auto other_node_can_lock = [&] {
        return in_child([&] {
            int fd = ::open(t.path("JOBIX.DAT").c_str(), O_RDWR);
            struct flock fl {};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            return ::fcntl(fd, F_SETLK, &fl) == 0 ? 1 : 0;
        }) == 1;
    };
    DosFile f(t.path("jobix.dat"), DosFile::Mode::ReadWrite, 1);
    EXPECT_TRUE(other_node_can_lock());
    f.lock();
    EXPECT_FALSE(other_node_can_lock());
    // Reading the same file elsewhere in this process must not drop the lock.
    dos_read_file(t.path("JOBIX.DAT"), 1);
    EXPECT_FALSE(other_node_can_lock());
    f.unlock();
    EXPECT_TRUE(other_node_can_lock());
    f.lock();
    f.close();
    EXPECT_TRUE(other_node_can_lock());
}

}  // namespace
}  // namespace jobix
