// The user file jobix.dat: the record bytes, finding a caller again by name,
// new callers on damaged files, long names, and many nodes adding callers
// at the same moment.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "app/user_file.h"
#include "platform/posix_platform.h"
#include "temp_tree.h"

namespace jobix {
namespace {

// A record as it lies in the file, built by hand from the layout.
std::string raw_record(const std::string& name, std::string results = std::string(6, '\0')) {
    std::string r = name;
    r.resize(45, ' ');
    return r + results;
}

TEST(UserRecord, BytesOfTheLayout) {
    const std::string bytes = encode_user_record({"Jane q. Smith", 1, 2, -2});
    EXPECT_EQ(bytes, raw_record("JANE Q. SMITH", std::string("\x01\x00\x02\x00\xfe\xff", 6)));
    const UserRecord back = decode_user_record(bytes);
    EXPECT_EQ(back.name, raw_record("JANE Q. SMITH").substr(0, 45));
    EXPECT_EQ((std::vector<int>{back.personality1, back.personality2, back.personality3}),
              (std::vector<int>{1, 2, -2}));
    // Only a to z change case; a longer name is cut.
    EXPECT_EQ(encode_user_record({"\x84mile \x81" "ber", 0, 0, 0}).substr(0, 10), "\x84MILE \x81" "BER");
    EXPECT_EQ(encode_user_record({std::string(50, 'x'), 0, 0, 0}), raw_record(std::string(45, 'X')));
}

TEST(UserLookup, FindsByNameWhateverTheCaseAndTrailingBlanks) {
    struct Case {
        const char* name;
        int recno;
        bool added;
    } cases[] = {
        {"JANE SMITH", 2, false},
        {"jane smith", 2, false},
        {"Jane Smith   ", 2, false},
        {"Bo", 1, false},
        {" Jane Smith", 4, true},  // a leading blank is part of the name
        {"Jane Smit", 4, true},
        {"", 4, true},
    };
    for (const auto& c : cases) {
        TempTree t;
        const std::string file = raw_record("BO") + raw_record("JANE SMITH") + raw_record("MARY");
        t.file("JOBIX.DAT", file);
        const UserLookup got = find_or_add_user(c.name, t.path("jobix.dat"));
        EXPECT_EQ(got.recno, c.recno) << "[" << c.name << "]";
        EXPECT_EQ(got.added, c.added) << "[" << c.name << "]";
        const std::string after = t.read("JOBIX.DAT");
        if (c.added)
            EXPECT_EQ(after, file + encode_user_record({c.name, 0, 0, 0})) << "[" << c.name << "]";
        else
            EXPECT_EQ(after, file) << "[" << c.name << "]";
    }
}

TEST(UserLookup, TheFirstCallerOnNoFileGetsRecordOne) {
    TempTree t;
    const UserLookup got = find_or_add_user("Jane Smith", t.path("jobix.dat"));
    EXPECT_EQ(got.recno, 1);
    EXPECT_TRUE(got.added);
    EXPECT_EQ(t.read("jobix.dat"), raw_record("JANE SMITH"));
    const UserRecord user = read_user_record(1, t.path("jobix.dat"));
    EXPECT_EQ((std::vector<int>{user.personality1, user.personality2, user.personality3}),
              (std::vector<int>{0, 0, 0}));
}

TEST(UserLookup, ANewRecordAfterATrailingFragment) {
    // Up to 25 stray bytes are overwritten; 26 and more stay before the new
    // record, which lands on the next whole record.
    struct Case {
        size_t fragment;
        int recno;
        size_t kept;
    } cases[] = {{1, 3, 102}, {25, 3, 102}, {26, 4, 128}, {50, 4, 152}};
    for (const auto& c : cases) {
        TempTree t;
        const std::string whole = raw_record("BO") + raw_record("MARY");
        const std::string file = whole + std::string(c.fragment, 'z');
        t.file("jobix.dat", file);
        const UserLookup got = find_or_add_user("Jane Smith", t.path("jobix.dat"));
        EXPECT_EQ(got.recno, c.recno) << c.fragment;
        const std::string after = t.read("jobix.dat");
        ASSERT_EQ(after.size(), static_cast<size_t>(c.recno) * 51) << c.fragment;
        EXPECT_EQ(after.substr(0, c.kept), file.substr(0, c.kept)) << c.fragment;
        EXPECT_EQ(after.substr(after.size() - 51), raw_record("JANE SMITH")) << c.fragment;
        // The caller is found again at the same number.
        EXPECT_EQ(find_or_add_user("JANE SMITH", t.path("jobix.dat")).recno, c.recno) << c.fragment;
        EXPECT_EQ(t.read("jobix.dat"), after) << c.fragment;
    }
}

// A user file of many callers is read in large pieces: a caller is found
// wherever the record lies, at either side of a piece's edge, and one who
// is not there is added after the last record.
TEST(UserLookup, FoundAnywhereInALargeFile) {
    constexpr int kRecords = 25000;  // more than a megabyte
    std::string file;
    file.reserve(kRecords * 51);
    for (int n = 1; n <= kRecords; ++n) file += raw_record("CALLER " + std::to_string(n));
    TempTree t;
    t.file("jobix.dat", file);
    struct Case {
        std::string name;
        int recno;
        bool added;
    } cases[] = {
        {"Caller 1", 1, false},         {"caller 5140", 5140, false}, {"CALLER 5141", 5141, false},
        {"Caller 25000 ", 25000, false}, {"Caller 25001", 25001, true},
    };
    for (const Case& c : cases) {
        const UserLookup got = find_or_add_user(c.name, t.path("jobix.dat"));
        EXPECT_EQ(got.recno, c.recno) << c.name;
        EXPECT_EQ(got.added, c.added) << c.name;
    }
}

TEST(UserLookup, ANameLongerThanTheFieldIsFoundAgain) {
    TempTree t;
    const std::string name = "Bartholomew Alexander Fitzwilliam-Worthington Jr";  // 48
    ASSERT_GT(name.size(), 45u);
    EXPECT_EQ(find_or_add_user(name, t.path("jobix.dat")).recno, 1);
    for (const std::string& again : {name, name.substr(0, 46), name.substr(0, 45)}) {
        const UserLookup got = find_or_add_user(again, t.path("jobix.dat"));
        EXPECT_EQ(got.recno, 1) << again;
        EXPECT_FALSE(got.added) << again;
    }
    EXPECT_EQ(t.read("jobix.dat").size(), 51u);
}

TEST(UserResults, RewriteTouchesOnlyTheThreeResults) {
    TempTree t;
    const std::string file = raw_record("BO") + raw_record("JANE SMITH") + raw_record("MARY");
    t.file("jobix.dat", file);
    write_user_results(2, 2, 1, 2, t.path("JOBIX.DAT"));
    EXPECT_EQ(t.read("jobix.dat"),
              raw_record("BO") + raw_record("JANE SMITH", std::string("\x02\0\x01\0\x02\0", 6)) +
                  raw_record("MARY"));
    const UserRecord jane = read_user_record(2, t.path("jobix.dat"));
    EXPECT_EQ(jane.name, raw_record("JANE SMITH").substr(0, 45));
    EXPECT_EQ((std::vector<int>{jane.personality1, jane.personality2, jane.personality3}),
              (std::vector<int>{2, 1, 2}));
    // Beyond the end: no results, nothing thrown.
    EXPECT_EQ(read_user_record(9, t.path("jobix.dat")).personality1, 0);
}

TEST(UserLookup, ManyNodesAddingCallersAtOnceTakeOneRecordEach) {
    TempTree t;
    const std::string path = t.path("jobix.dat");
    constexpr int kNodes = 8, kCallers = 50;
    // A pipe as a starting gun, so that the nodes really overlap.
    int gun[2];
    ASSERT_EQ(::pipe(gun), 0);
    std::vector<pid_t> nodes;
    for (int node = 0; node < kNodes; ++node) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // A node waits for the others' locks on its real clock.
            PosixPlatform real(false);
            install_platform(&real);
            ::close(gun[1]);
            char go;
            int rc = ::read(gun[0], &go, 1) == 0 ? 0 : 3;
            try {
                // Every node also brings the same new caller.
                if (find_or_add_user("Common Caller", path).recno < 1) rc = 1;
                for (int i = 0; i < kCallers; ++i)
                    if (find_or_add_user("Node " + std::to_string(node) + " caller " + std::to_string(i), path)
                            .recno < 1)
                        rc = 1;
            } catch (...) {
                rc = 2;
            }
            std::_Exit(rc);
        }
        nodes.push_back(pid);
    }
    ::close(gun[0]);
    ::close(gun[1]);  // end of file: every node starts
    for (pid_t pid : nodes) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string file = t.read("jobix.dat");
    ASSERT_EQ(file.size(), (kNodes * kCallers + 1) * 51u);
    std::map<std::string, int> seen;
    for (size_t off = 0; off < file.size(); off += 51) {
        const UserRecord user = decode_user_record(file.substr(off, 51));
        EXPECT_EQ(user.personality1 | user.personality2 | user.personality3, 0);
        ++seen[user_name_key(user.name)];
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kNodes * kCallers + 1));
    EXPECT_EQ(seen["COMMON CALLER"], 1);
    EXPECT_EQ(seen["NODE 7 CALLER 49"], 1);
    for (const auto& [name, n] : seen) EXPECT_EQ(n, 1) << name;
}

}  // namespace
}  // namespace jobix
