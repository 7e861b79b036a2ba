// The company registry client.dat: the record bytes, the code rules that
// keep a business's files in the door's folder, finding a representative
// and appending, also from several nodes at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/company_registry.h"
#include "platform/posix_platform.h"
#include "temp_tree.h"

namespace jobix {
namespace {

std::string padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// A record as it lies in the file, built by hand from the layout.
std::string raw_company(const std::string& rep, const std::string& company, const std::string& desc,
                        const std::string& code, const std::string& password) {
    return padded(rep, 45) + padded(company, 50) + padded(desc, 80) + padded(code, 8) + padded(password, 8);
}

TEST(CompanyRecord, BytesOfTheLayout) {
    const std::string bytes = encode_company_record({"jane Smith", "Acme Tools", "We make tools.", "ACME", "s3cret"});
    EXPECT_EQ(bytes, raw_company("jane Smith", "Acme Tools", "We make tools.", "ACME", "s3cret"));
    const CompanyRecord back = decode_company_record(bytes);
    EXPECT_EQ(back.rep_name, padded("jane Smith", 45));
    EXPECT_EQ(back.code, "ACME    ");
    EXPECT_EQ(back.password, "s3cret  ");
}

TEST(CompanyRecord, FieldsAreCutAtTheirWidths) {
    const CompanyRecord longer{std::string(46, 'r'), std::string(51, 'c'), std::string(81, 'd'),
                               std::string(9, 'k'), std::string(9, 'p')};
    const std::string bytes = encode_company_record(longer);
    ASSERT_EQ(bytes.size(), 191u);
    EXPECT_EQ(bytes, std::string(45, 'r') + std::string(50, 'c') + std::string(80, 'd') + std::string(8, 'k') +
                         std::string(8, 'p'));
}

TEST(CompanyCode, NewCodesAreOneToEightLettersAndDigits) {
    struct Case {
        const char* typed;
        bool ok;
    } cases[] = {
        {"A", true},          {"acme", true},      {"ACME1995", true}, {"", false},
        {"ACME19950", false}, {"../x", false},     {"a/b", false},     {"a\\b", false},
        {"..", false},        {"C:X", false},      {"AC ME", false},   {"ACME ", false},
        {"A-B", false},       {"\x84" "B", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_valid_new_code(c.typed), c.ok) << '"' << c.typed << '"';
}

TEST(CompanyCode, ReadersRefuseCodesThatLeaveTheFolder) {
    struct Case {
        const char* code;
        const char* base;
    } cases[] = {
        {"ACME    ", "ACME"}, {"A-B", "A-B"},      {"        ", ""},   {"../../x ", ""},
        {"..\\etc", ""},      {"C:/etc/x", ""},    {"c:x", ""},        {"a\tb", ""},
        {"/etc", ""},         {" AB ", " AB"},
    };
    for (const Case& c : cases) EXPECT_EQ(safe_code_base(c.code), c.base) << '"' << c.code << '"';
    EXPECT_EQ(question_file_name("ACME"), "ACME.INV");
    EXPECT_EQ(answer_file_name("ACME"), "ACME.ASW");
}

TEST(CompanyRegistry, FindsTheFirstRecordOfTheRepresentative) {
    TempTree tree;
    tree.file("CLIENT.DAT", raw_company("Bob Jones", "First", "", "ONE", "") +
                                raw_company("jane smith", "Second", "", "TWO", "") +
                                raw_company("JANE SMITH", "Third", "", "THREE", "") +
                                raw_company(std::string(45, 'L'), "Long", "", "LONG", ""));
    const std::string path = tree.path("client.dat");  // the name's case does not matter
    ASSERT_TRUE(registry_exists(path));
    EXPECT_EQ(read_registry(path).size(), 4u);

    struct Case {
        std::string caller;
        const char* company;  // nullptr: not a representative
    } cases[] = {
        {"Jane Smith", "Second"},
        {"JANE SMITH   ", "Second"},
        {"Bob  Jones", nullptr},  // other blanks between the words
        {" Bob Jones", nullptr},
        {std::string(50, 'L'), "Long"},  // longer than the field: the stored part counts
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const auto found = find_representative(c.caller, path);
        if (!c.company) {
            EXPECT_FALSE(found) << c.caller;
        } else {
            ASSERT_TRUE(found) << c.caller;
            EXPECT_EQ(cut_trailing_blanks(found->company), c.company);
        }
    }
}

TEST(CompanyRegistry, MissingRegistryHasNoRecords) {
    TempTree tree;
    EXPECT_FALSE(registry_exists(tree.path("client.dat")));
    EXPECT_TRUE(read_registry(tree.path("client.dat")).empty());
    EXPECT_FALSE(find_representative("Jane Smith", tree.path("client.dat")));
}

TEST(CompanyRegistry, AppendsAfterTheRoundedRecordCount) {
    const std::string whole = raw_company("A", "", "", "A", "");
    struct Case {
        size_t existing;  // bytes in the file before
        long recno;
        size_t length_after;
    } cases[] = {
        {0, 1, 191},
        {191, 2, 382},
        {191 + 95, 2, 382},        // a short fragment is overwritten
        {191 + 96, 3, 573},        // a longer one stays in front
    };
    for (const Case& c : cases) {
        TempTree tree;
        std::string before;
        while (before.size() < c.existing) before += whole;
        before.resize(c.existing, 'x');
        if (c.existing) tree.file("client.dat", before);
        EXPECT_EQ(append_company_record({"Rep", "Co", "Desc", "NEW", "pw"}, tree.path("client.dat")), c.recno);
        const std::string after = tree.read("client.dat");
        ASSERT_EQ(after.size(), c.length_after) << c.existing;
        EXPECT_EQ(after.substr((c.recno - 1) * 191), raw_company("Rep", "Co", "Desc", "NEW", "pw"));
    }
}

// A code names the business's files on case-blind names: one business each.
TEST(CompanyRegistry, ACodeAlreadyRegisteredInAnyCaseIsRefused) {
    TempTree tree;
    const std::string path = tree.path("client.dat");
    ASSERT_EQ(append_company_record({"Jane Rep", "Acme", "", "ACME", "pw"}, path), 1);
    for (const char* code : {"ACME", "acme", "AcMe", "acme    "}) {
        EXPECT_EQ(append_company_record({"Mallory", "Other", "", code, "x"}, path), 0) << code;
        ASSERT_TRUE(find_code(code, path)) << code;
        EXPECT_EQ(cut_trailing_blanks(find_code(code, path)->company), "Acme");
    }
    EXPECT_FALSE(find_code("ACME2", path));
    EXPECT_EQ(append_company_record({"Bob Rep", "Bolt", "", "Acme2", "pw"}, path), 2);
    EXPECT_EQ(tree.read("client.dat").size(), 2 * kClientRecordSize);
    // The passwords are in it: readable by the sysop's account alone.
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(CompanyRegistry, NodesAppendingAtOnceKeepEveryRecord) {
    TempTree tree;
    const std::string path = tree.path("client.dat");
    constexpr int kNodes = 8, kEach = 200;
    // A pipe as a starting gun, so that the nodes really overlap.
    int gun[2];
    ASSERT_EQ(::pipe(gun), 0);
    std::vector<pid_t> children;
    for (int node = 0; node < kNodes; ++node) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // A node waits for the others' locks on its real clock.
            PosixPlatform real(false);
            install_platform(&real);
            ::close(gun[1]);
            char c;
            (void)!::read(gun[0], &c, 1);
            for (int i = 0; i < kEach; ++i)
                append_company_record({"Node" + std::to_string(node), "", "", std::to_string(node * 1000 + i), ""},
                                      path);
            std::_Exit(0);
        }
        children.push_back(pid);
    }
    ::close(gun[0]);
    ::close(gun[1]);
    for (pid_t pid : children) ::waitpid(pid, nullptr, 0);
    const std::vector<CompanyRecord> all = read_registry(path);
    ASSERT_EQ(all.size(), static_cast<size_t>(kNodes * kEach));
    std::vector<int> per_node(kNodes);
    for (const CompanyRecord& c : all) ++per_node.at(c.rep_name.at(4) - '0');
    EXPECT_EQ(per_node, std::vector<int>(kNodes, kEach));
}

}  // namespace
}  // namespace jobix
