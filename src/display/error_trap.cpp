// The error trap, the run time's message table and the trap's log line.
#include "display/error_trap.h"

#include <new>
#include <stdexcept>
#include <system_error>

#include "display/bigtext.h"
#include "platform/dosfile.h"
#include "platform/platform.h"
#include "platform/runtime_error.h"
#include "session/program_end.h"

namespace jobix {

RunTimeErrorState run_error;

namespace {

struct ErrorText {
    int16_t number;
    const char* message;
};

constexpr ErrorText kMessages[] = {
    {1, "NEXT without FOR"},         {2, "Syntax Error"},
    {3, "RETURN without GOSUB"},     {4, "Out of DATA"},
    {5, "Illegal Function Call"},    {6, "Overflow"},
    {7, "Out of Memory"},            {9, "Subscript out of range"},
    {10, "Duplicate Definition"},    {11, "Division by Zero"},
    {13, "Type Mismatch"},           {14, "Out of String Space"},
    {24, "Device Timeout"},          {26, "FOR without NEXT"},
    {29, "WHILE without WEND"},      {30, "WEND without WHILE"},
    {50, "FIELD overflow"},          {52, "Bad File Number"},
    {53, "File not found"},          {54, "Bad File Mode"},
    {55, "File already OPEN"},       {57, "Device I/O Error"},
    {58, "File Already Exists"},     {61, "Disk Full"},
    {62, "Input Past End"},          {63, "Bad record number"},
    {64, "Bad file name"},           {68, "Device unavailable"},
    {70, "Permission denied"},       {75, "Path/File access error"},
    {76, "Path not found"},
};

constexpr double kTrapPause = 2.0;
constexpr int kMessageRow = 20;
constexpr int kMessageCol = 20;

// The run time's number for a library exception, by what the run time
// would have called the same failure.
int16_t number_for(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e)) return 7;         // Out of Memory
    if (dynamic_cast<const std::length_error*>(&e)) return 14;     // Out of String Space
    if (dynamic_cast<const std::out_of_range*>(&e)) return 9;      // Subscript out of range
    if (dynamic_cast<const std::overflow_error*>(&e) || dynamic_cast<const std::underflow_error*>(&e) ||
        dynamic_cast<const std::range_error*>(&e))
        return 6;  // Overflow
    if (const auto* s = dynamic_cast<const std::system_error*>(&e)) {
        const std::error_category& cat = s->code().category();
        if (cat == std::generic_category() || cat == std::system_category())
            return error_number_from_errno(s->code().value());
        return kErrDeviceIo;  // a stream's failure
    }
    return kErrIllegalCall;
}

}  // namespace

const char* error_message(int16_t number) {
    for (const ErrorText& e : kMessages)
        if (e.number == number) return e.message;
    return "Undefined error";
}

std::string printed_number(int32_t n) {
    return (n < 0 ? "-" + std::to_string(-static_cast<int64_t>(n)) : " " + std::to_string(n)) + " ";
}

std::string errtrap_log_line(int16_t number, int16_t location, const DateTime& at) {
    return "Lintel: ERROR # " + printed_number(number) + " in Line" + printed_number(location) + " ON " +
           date_text(at) + " AT " + time_text(at) + "\r\n";
}

std::string trap_failure_text(int16_t number, int16_t location, const std::string& what) {
    std::string text = "error " + std::to_string(number) + " (" + error_message(number) + ") in line " +
                       std::to_string(location);
    // A bare number says nothing the message has not.
    if (!what.empty() && what != RuntimeError(number, location).what()) text += ": " + what;
    return text;
}

void ERRTRAP(int16_t number, int16_t location, const std::string& what) {
    const char* message = error_message(number);
    Console& console = platform().console();
    local_clear();
    console.beep();
    draw_error_banner();
    local_print(kMessageRow, kMessageCol, message, 28, 0);
    local_print(0, 0, "  Aborting.......\r\n", 15, 0);
    pause_or_local_key(kTrapPause);
    // Stamped as the line is written, after the pause.
    dos_append(kErrorLog, errtrap_log_line(number, location, platform().clock().now()), 0);
    throw ProgramEnd{1, trap_failure_text(number, location, what)};
}

void run_under_trap(const std::function<void()>& body) {
    try {
        body();
    } catch (const RuntimeError& e) {
        ERRTRAP(e.number, e.location, e.what());
    } catch (const std::exception& e) {
        ERRTRAP(number_for(e), 0, e.what());
    }
}

}  // namespace jobix
