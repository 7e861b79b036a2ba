// DOS names on Linux: case-insensitive resolution, new files keeping the
// name they were given, the wildcard search, and failures reported with the
// run-time numbers the error trap expects.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/dosfile.h"
#include "platform/runtime_error.h"
#include "temp_tree.h"

namespace jobix {
namespace {

class DosNames : public ::testing::Test {
protected:
    TempTree t;
    void SetUp() override {
        t.folder("Data/Sub");
        t.file("Data/Sub/File.TXT", "x");
        t.file("Data/ACME.INV", "q");
        t.file("Data/beta.inv", "q");
        t.file("Data/Zed.Inv", "q");
        t.file("Data/notes.txt", "n");
        t.file("Data/README", "r");
        t.file("Data/.hidden.inv", "h");
        t.folder("Data/folder.inv");
        ::symlink("ACME.INV", t.path("Data/link.inv").c_str());
        ::symlink("nowhere", t.path("Data/dangling.inv").c_str());
    }
};

TEST_F(DosNames, ResolvesEachComponentIgnoringCase) {
    const std::string r = t.root();
    std::string dos_root = r;  // the same folder written the DOS way
    for (char& c : dos_root)
        if (c == '/') c = '\\';
    struct Case {
        std::string given, expected;
    } cases[] = {
        {r + "/DATA/SUB/FILE.txt", r + "/Data/Sub/File.TXT"},
        {r + "\\data\\sub\\file.txt", r + "/Data/Sub/File.TXT"},
        {"C:" + dos_root + "\\DATA\\SUB\\FILE.TXT", r + "/Data/Sub/File.TXT"},
        {r + "/Data/Sub/File.TXT", r + "/Data/Sub/File.TXT"},
        // New names keep their spelling; only the existing part is matched.
        {r + "/data/sub/NEW.DAT", r + "/Data/Sub/NEW.DAT"},
        {r + "/DATA/Missing/FILE.TXT", r + "/Data/Missing/FILE.TXT"},
    };
    for (const auto& c : cases) EXPECT_EQ(dos_resolve(c.given), c.expected) << c.given;
}

TEST_F(DosNames, ResolvesRelativePathsFromTheCurrentFolder) {
    ASSERT_TRUE(t.enter());
    std::string got = dos_resolve("data\\SUB\\file.txt");
    bool found = dos_is_file("DATA\\SUB\\FILE.TXT");
    ASSERT_TRUE(t.leave());
    EXPECT_EQ(got, "Data/Sub/File.TXT");
    EXPECT_TRUE(found);
}

TEST_F(DosNames, NewFilesGetTheNameAsGiven) {
    dos_write_file(t.path("DATA/New.Dat"), "w", 1);
    dos_append(t.path("data/LOG.TXT"), "a", 1);
    DosFile(t.path("DATA/SUB/Rec.Dat"), DosFile::Mode::Create, 1);
    for (const char* name : {"Data/New.Dat", "Data/LOG.TXT", "Data/Sub/Rec.Dat"})
        EXPECT_TRUE(std::filesystem::is_regular_file(t.path(name))) << name;
    EXPECT_EQ(dos_read_file(t.path("data/new.dat"), 1), "w");
}

TEST_F(DosNames, ExistenceAndDeletion) {
    EXPECT_TRUE(dos_exists(t.path("data/sub")));
    EXPECT_FALSE(dos_is_file(t.path("data/sub")));
    EXPECT_TRUE(dos_is_file(t.path("DATA/acme.inv")));
    EXPECT_FALSE(dos_exists(t.path("DATA/none.inv")));

    dos_delete(t.path("DATA/ACME.inv"));
    EXPECT_FALSE(std::filesystem::exists(t.path("Data/ACME.INV")));
    EXPECT_NO_THROW(dos_delete(t.path("DATA/ACME.INV")));    // already gone
    EXPECT_NO_THROW(dos_delete(t.path("NOPE/ACME.INV")));    // folder missing
}

TEST_F(DosNames, SearchMatchesDosWildcardsOverRegularFilesInNameOrder) {
    using Names = std::vector<std::string>;
    struct Case {
        std::string pattern;
        Names expected;
    } cases[] = {
        {"*.INV", {"ACME.INV", "beta.inv", "link.inv", "Zed.Inv"}},
        {"*.*", {"ACME.INV", "beta.inv", "link.inv", "notes.txt", "README", "Zed.Inv"}},
        {"*", {"ACME.INV", "beta.inv", "link.inv", "notes.txt", "README", "Zed.Inv"}},
        {"?ETA.*", {"beta.inv"}},
        {"README.*", {"README"}},
        {"A*E.I?V", {"ACME.INV"}},
        {"*.RES", {}},
        {".*.INV", {".hidden.inv"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dos_search(t.path("DATA\\" + c.pattern)), c.expected) << c.pattern;
    }
    EXPECT_EQ(dos_search(t.path("NOPE\\*.*")), Names{});
}

// What each failure reports: the run-time number, and the caller's location.
TEST_F(DosNames, FailuresCarryTheirRunTimeNumbers) {
    t.file("short.dat", "12345");
    struct Case {
        const char* what;
        int16_t number;
        std::function<void()> act;
    } cases[] = {
        {"missing file", 53, [&] { dos_read_file(t.path("Data/none.txt"), 7); }},
        {"missing folder", 76, [&] { dos_read_file(t.path("Nope/none.txt"), 7); }},
        {"a file used as a folder", 76, [&] { dos_read_file(t.path("Data/README/x"), 7); }},
        {"folder read as a file", 75, [&] { dos_read_file(t.path("Data/Sub"), 7); }},
        {"folder opened as a record file", 75, [&] { DosFile(t.path("data/sub"), DosFile::Mode::Read, 7); }},
        {"folder opened for writing", 75, [&] { DosFile(t.path("data/sub"), DosFile::Mode::ReadWrite, 7); }},
        {"record file missing", 53, [&] { DosFile(t.path("Data/none.dat"), DosFile::Mode::ReadWrite, 7); }},
        {"created in a missing folder", 76, [&] { DosFile(t.path("Nope/x.dat"), DosFile::Mode::Create, 7); }},
        {"replaced in a missing folder", 76, [&] { dos_write_file(t.path("Nope/x.dat"), "x", 7); }},
        {"folder replaced by a file", 75, [&] { dos_write_file(t.path("Data/Sub"), "x", 7); }},
        {"appended to a folder", 75, [&] { dos_append(t.path("Data/Sub"), "x", 7); }},
        {"appended in a missing folder", 76, [&] { dos_append(t.path("Nope/x.log"), "x", 7); }},
        {"read past the end", 62, [&] { DosFile(t.path("short.dat"), DosFile::Mode::Read, 7).read_at(3, 4); }},
    };
    for (const auto& c : cases) {
        try {
            c.act();
            ADD_FAILURE() << c.what << ": nothing thrown";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, c.number) << c.what;
            EXPECT_EQ(e.location, 7) << c.what;
        }
    }
}

// Refused permission is 70 and says so. Run as root the check is made by a
// child that has given up root, since root reads any file.
TEST_F(DosNames, NoPermissionIs70) {
    t.file("secret.dat", "s");
    ::chmod(t.path("secret.dat").c_str(), 0);
    ::chmod(t.root().c_str(), 0755);
    auto refused = [&]() -> int {
        try {
            dos_read_file(t.path("SECRET.DAT"), 3);
            return 1;  // read a file without permission
        } catch (const RuntimeError& e) {
            if (e.number != 70) return 2;
        }
        try {
            dos_check_readable(t.path("SECRET.DAT"), 3);
            return 3;
        } catch (const RuntimeError& e) {
            const std::string expected = "cannot read " + t.path("secret.dat") + ": permission denied";
            if (e.number != 70 || e.what() != expected) return 4;
        }
        return 0;
    };
    if (::geteuid() != 0) {
        EXPECT_EQ(refused(), 0);
        return;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setresgid(kNobody, kNobody, kNobody) != 0 || ::setresuid(kNobody, kNobody, kNobody) != 0) std::_Exit(9);
        std::_Exit(refused());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1, 2: dos_read_file; 3, 4: dos_check_readable; 9: no other user";
}

// The check before a drop file is read: each way a path can fail to be a
// readable file has its number, and the text names the file and the reason.
TEST_F(DosNames, CheckReadableTellsTheFailuresApart) {
    ::mkfifo(t.path("Data/pipe.sys").c_str(), 0600);
    struct Case {
        const char* path;
        int16_t number;  // 0: readable
        const char* said;
    } cases[] = {
        {"DATA/SUB/FILE.TXT", 0, ""},
        {"Data/none.sys", 53, "cannot read $/Data/none.sys: no such file or directory"},
        {"Nope/door.sys", 76, "cannot read $/Nope/door.sys: no such folder $/Nope"},
        {"Data/Sub", 75, "cannot read $/Data/Sub: is a directory"},
        {"Data/pipe.sys", 75, "cannot read $/Data/pipe.sys: not a plain file"},
        {"Data/README/door.sys", 76, "cannot read $/Data/README/door.sys: not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string said = c.said;
        for (size_t at; (at = said.find('$')) != std::string::npos;) said.replace(at, 1, t.root());
        try {
            dos_check_readable(t.path(c.path), 30);
            EXPECT_EQ(c.number, 0);
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, c.number);
            EXPECT_EQ(e.location, 30);
            EXPECT_EQ(std::string(e.what()), said);
        }
    }
}

}  // namespace
}  // namespace jobix
