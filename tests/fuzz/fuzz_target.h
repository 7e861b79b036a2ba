// The fuzz targets' common ground: one registry of targets (name -> body),
// filled by FUZZ_TARGET in each target's file, and the door on the fake
// platform in a scratch folder that every run starts from afresh.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace jobix::fuzz {

using TargetBody = void (*)(std::string_view data);

struct Target {
    const char* name;
    TargetBody body;
};

// Every target linked in, in no particular order.
std::vector<Target>& targets();
const Target* find_target(std::string_view name);

struct Registration {
    Registration(const char* name, TargetBody body) { targets().push_back({name, body}); }
};

// Stops the run at once when a property the code promises does not hold;
// the fuzzer keeps the input that did it.
[[noreturn]] void fault(const std::string& what);

// A fresh session for the next input: the fake platform installed, the
// session record and the framework's and the application's variables reset,
// the scratch folder (the current directory) emptied.
void fresh_door();

// A file of the door's folder, written whole.
void put(const std::string& name, std::string_view bytes);
std::string get(const std::string& name);

// The input cut into parts at kPartBreak, for targets that read several
// files; parts past the end are empty.
inline constexpr std::string_view kPartBreak = "\x1dNEXT\x1d";
std::vector<std::string> parts(std::string_view data, size_t count);

// The folder's DOOR.SYS: a caller "JOHN DOE" with an hour left, no ANSI.
void put_door_sys();

// A remote caller with an ANSI terminal on the fake line, "JOHN DOE" of a
// DOOR.SYS in the folder, started as the door starts; the caller's keys
// are typed one per wait of the door from `keys`, and once they are used
// up the prompts' time limits run out (the fake clock jumps to them).
void start_remote_session(std::deque<std::string> keys);

// Runs `body` as the door runs: an end of the program (ProgramEnd) or a
// run-time error (RuntimeError, the error trap's business) is the door's
// handling of bad input; false then.
bool door_runs(const std::function<void()>& body);

}  // namespace jobix::fuzz

#define FUZZ_TARGET_JOIN2(a, b) a##b
#define FUZZ_TARGET_JOIN(a, b) FUZZ_TARGET_JOIN2(a, b)
// Defines and registers a target: FUZZ_TARGET(name) { ... data ... }
#define FUZZ_TARGET(name)                                                                         \
    static void FUZZ_TARGET_JOIN(fuzz_body_, name)(std::string_view data);                        \
    static const ::jobix::fuzz::Registration FUZZ_TARGET_JOIN(fuzz_registration_, name)(        \
        #name, FUZZ_TARGET_JOIN(fuzz_body_, name));                                               \
    static void FUZZ_TARGET_JOIN(fuzz_body_, name)(std::string_view data)
