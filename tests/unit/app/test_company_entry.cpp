// The sysop's company entry on the local console: the dialogue's texts, the
// record it appends, codes it refuses, fields cut at their widths and the
// password never shown.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "app/services.h"
#include "fake_door.h"
#include "session/program_end.h"
#include "temp_tree.h"

namespace jobix {
namespace {

class CompanyEntry : public FakeDoorTest<> {
protected:
    void SetUp() override {
        FakeDoorTest::SetUp();
        ASSERT_TRUE(tree_.enter());
    }

    // Types each line at the local keyboard, ended with Enter, runs the
    // entry and gives its exit code.
    int run(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            for (char c : line) fake.fake_console.push_key(std::string(1, c));
            fake.fake_console.push_key("\r");
        }
        if (const std::optional<int> code = program_end_code(company_entry)) return *code;
        ADD_FAILURE() << "the company entry returned";
        return -1;
    }

    // What the console was sent, without its escape sequences.
    std::string transcript() {
        const std::string bytes = fake.fake_console.take_written();
        std::string text;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] != '\x1b') {
                text += bytes[i];
                continue;
            }
            i += 2;  // ESC [
            while (i < bytes.size() && !std::isalpha(static_cast<unsigned char>(bytes[i]))) ++i;
        }
        return text;
    }

    std::string client_dat() const { return tree_.read("client.dat"); }
    bool client_dat_exists() const { return tree_.exists("client.dat"); }

private:
    TempTree tree_{"jobix-entry"};
};

std::string padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

TEST_F(CompanyEntry, DialogueTextsAndTheFirstRecord) {
    EXPECT_EQ(run({"anything", "Jane Smith", "Acme Tools", "We make tools.", "ACME", "s3cret"}), 0);
    EXPECT_EQ(transcript(),
              "Here you will be able to define who will be able to upload / write online\r\n"
              "Interviews and who will be able to download interviews from people that have\r\n"
              "Interviewed for their company.\r\n"
              "Press Enter\r\n"
              "anything\r\n"
              "Enter the person's name EXACTLY as it would be when he/she logs into the\r\n"
              "Door from the BBS:Jane Smith\r\n"
              "Enter the Business/Company name :Acme Tools\r\n"
              "Enter Description for this Business/Company (1 line only)\r\n"
              "We make tools.\r\n"
              "Enter a 1 - 8 CODE for this business:ACME\r\n"
              "Enter a Password for the person representing this company (8 letters max):\r\n"
              "******\r\n"
              "saving....\r\n");
    EXPECT_EQ(client_dat(), padded("Jane Smith", 45) + padded("Acme Tools", 50) + padded("We make tools.", 80) +
                                "ACME    " + "s3cret  ");
    // Only the last screen stays: the password's prompt is gone.
    EXPECT_EQ(fake.fake_console.screen().cell(1, 1).ch, 's');
}

TEST_F(CompanyEntry, SecondRunAppendsRecordTwo) {
    ASSERT_EQ(run({"", "First Rep", "First", "", "ONE", ""}), 0);
    ASSERT_EQ(run({"", "Second Rep", "Second", "", "TWO", ""}), 0);
    const std::string file = client_dat();
    ASSERT_EQ(file.size(), 2 * 191u);
    EXPECT_EQ(file.substr(191, 45), padded("Second Rep", 45));
    EXPECT_EQ(file.substr(191 + 175, 8), "TWO     ");
}

TEST_F(CompanyEntry, RefusedCodesSaveNothing) {
    for (const char* code : {"", "ABCDEFGHI", "a/b", "..", "../x", "..\\x", "AC ME", "C:X"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(run({"", "Jane Smith", "Acme", "Tools", code, "pw"}), 1);
        const std::string text = transcript();
        EXPECT_EQ(text.substr(text.size() - 23), "WRONG. READ THE DOCS!\r\n");
        EXPECT_EQ(text.find("Password"), std::string::npos);
        EXPECT_FALSE(client_dat_exists());
        EXPECT_TRUE(fake.fake_console.has_keys());  // the password was never asked for
        while (fake.fake_console.has_keys()) fake.fake_console.read_key();
    }
}

TEST_F(CompanyEntry, FieldsAreCutAtTheirWidths) {
    ASSERT_EQ(run({"", std::string(60, 'r'), std::string(60, 'c'), std::string(100, 'd'), "ABCDEFGH",
                   "longpassword"}),
              0);
    EXPECT_EQ(client_dat(), std::string(45, 'r') + std::string(50, 'c') + std::string(80, 'd') + "ABCDEFGH" +
                                "longpass");
}

TEST_F(CompanyEntry, BackspaceTakesBackAndExtendedKeysAreIgnored) {
    fake.fake_console.push_key("\r");
    for (char c : std::string("Jann\be")) fake.fake_console.push_key(std::string(1, c));
    fake.fake_console.push_extended(0x3B);  // F1
    fake.fake_console.push_key("\r");
    EXPECT_EQ(run({"Co", "", "X1", "pa\x7fw"}), 0);
    const std::string file = client_dat();
    EXPECT_EQ(file.substr(0, 45), padded("Jane", 45));
    EXPECT_EQ(file.substr(183), "pw      ");
}

TEST_F(CompanyEntry, BreakingOffOrNobodyAtTheKeyboardSavesNothing) {
    EXPECT_EQ(run({"", "Jane", "Acme", "Tools", "AC\x03"}), 1);
    EXPECT_FALSE(client_dat_exists());
    while (fake.fake_console.has_keys()) fake.fake_console.read_key();
    // The keys run out before the password: no terminal, nobody to type it.
    fake.fake_console.push_key("\r");
    EXPECT_EQ(run({"Jane", "Acme", "Tools", "ACME"}), 1);
    EXPECT_FALSE(client_dat_exists());
}

}  // namespace
}  // namespace jobix
