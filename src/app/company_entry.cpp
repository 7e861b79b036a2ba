// The sysop's company entry ("ADD" on the command line): a short dialogue
// in plain text on the local console that appends one business to the
// company registry and ends the program. No caller, no drop file, no port.
#include <string>
#include <string_view>

#include "app/company_registry.h"
#include "app/services.h"
#include "platform/dosfile.h"
#include "platform/platform.h"
#include "session/program_end.h"

namespace jobix {

namespace {

constexpr int kExitSaved = 0;
constexpr int kExitNotSaved = 1;
// Longer than any field; what a DOS line input would take.
constexpr size_t kLineMax = 255;

constexpr char kEnter = '\r';
constexpr char kBackspace = '\b';
constexpr char kDelete = '\x7f';
constexpr char kBreak = '\x03';  // Ctrl-C: the sysop breaks off, nothing saved

void out(std::string_view text) { platform().console().write(text); }
void say(std::string_view text) { out(std::string(text) + "\r\n"); }
// Clear screen (homes the cursor) and bright white on black.
void clear_screen() { out("\x1b[2J\x1b[1;37;40m"); }

enum class Echo { Shown, Masked };

// One line typed at the local keyboard and ended with Enter, as a plain
// line input reads it: printable keys are taken, Backspace takes one back,
// extended keys are ignored. The line end is echoed after Enter.
std::string read_line(Echo echo) {
    Console& console = platform().console();
    std::string line;
    for (;;) {
        std::string key = console.read_key();
        if (key.empty()) {
            platform().wait(nullptr, console.key_deadline());
            key = console.read_key();
            if (key.empty()) {
                // Without a terminal nobody is there to finish the entry.
                if (!console.has_terminal()) throw ProgramEnd{kExitNotSaved};
                continue;
            }
        }
        if (key.size() != 1) continue;  // an extended key
        const char c = key[0];
        if (c == kEnter || c == '\n') break;
        if (c == kBreak) throw ProgramEnd{kExitNotSaved};
        if (c == kBackspace || c == kDelete) {
            if (!line.empty()) {
                line.pop_back();
                out("\b \b");
            }
            continue;
        }
        if (static_cast<unsigned char>(c) < 32 || line.size() >= kLineMax) continue;
        line.push_back(c);
        out(echo == Echo::Shown ? std::string_view(&c, 1) : std::string_view("*"));
    }
    out("\r\n");
    return line;
}

// A code names the business's files: a second business under the same
// code (in any case) would read and delete the first one's answers.
[[noreturn]] void code_taken(const CompanyRecord& holder) {
    say("That CODE is already registered for " + cut_trailing_blanks(holder.company) + ". Nothing saved.");
    throw ProgramEnd{kExitNotSaved};
}

[[noreturn]] void enter_company() {
    clear_screen();
    say("Here you will be able to define who will be able to upload / write online");
    say("Interviews and who will be able to download interviews from people that have");
    say("Interviewed for their company.");
    say("Press Enter");
    read_line(Echo::Shown);

    CompanyRecord company;
    clear_screen();
    say("Enter the person's name EXACTLY as it would be when he/she logs into the");
    out("Door from the BBS:");
    company.rep_name = read_line(Echo::Shown);

    clear_screen();
    out("Enter the Business/Company name :");
    company.company = read_line(Echo::Shown);

    clear_screen();
    say("Enter Description for this Business/Company (1 line only)");
    company.description = read_line(Echo::Shown);

    clear_screen();
    out("Enter a 1 - 8 CODE for this business:");
    company.code = read_line(Echo::Shown);
    // The code becomes a file name in the door's folder: letters and digits
    // only, so that it can name nothing else.
    if (!is_valid_new_code(company.code)) {
        say("WRONG. READ THE DOCS!");
        throw ProgramEnd{kExitNotSaved};
    }
    if (const auto taken = find_code(company.code)) code_taken(*taken);

    clear_screen();
    say("Enter a Password for the person representing this company (8 letters max):");
    company.password = read_line(Echo::Masked);  // a secret: never shown

    clear_screen();
    say("saving....");
    // Another entry may have taken the code meanwhile.
    if (append_company_record(company) == 0) code_taken(find_code(company.code).value_or(company));
    throw ProgramEnd{kExitSaved};
}

}  // namespace

void company_entry() {
    try {
        enter_company();
    } catch (const FileBusy& busy) {
        say(busy.path + " is busy: another program keeps it locked. Nothing saved.");
        throw ProgramEnd{kExitNotSaved};
    }
}

}  // namespace jobix
