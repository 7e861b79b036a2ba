// A run-time failure (file, device, bad data) with the run-time error number
// and the location number of the routine that failed. The error trap catches
// it once, near main().
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace jobix {

// Run-time error numbers of the failures the system maps.
enum : int16_t {
    kErrIllegalCall = 5,
    kErrFileNotFound = 53,
    kErrDeviceIo = 57,
    kErrDiskFull = 61,
    kErrInputPastEnd = 62,
    kErrPermission = 70,
    kErrPathAccess = 75,
    kErrPathNotFound = 76,
};

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int16_t number, int16_t location, const std::string& what = "")
        : std::runtime_error(what.empty() ? "run-time error " + std::to_string(number) : what),
          number(number), location(location) {}
    int16_t number;
    int16_t location;
};

// The run-time number for a system error (errno).
int16_t error_number_from_errno(int err);

}  // namespace jobix
