
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/i14/src/platform/caller_charset.cpp" "CMakeFiles/jobix_platform.dir/src/platform/caller_charset.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/caller_charset.cpp.o.d"
  "/work/wt/i14/src/platform/clock.cpp" "CMakeFiles/jobix_platform.dir/src/platform/clock.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/clock.cpp.o.d"
  "/work/wt/i14/src/platform/cp437.cpp" "CMakeFiles/jobix_platform.dir/src/platform/cp437.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/cp437.cpp.o.d"
  "/work/wt/i14/src/platform/dosfile.cpp" "CMakeFiles/jobix_platform.dir/src/platform/dosfile.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/dosfile.cpp.o.d"
  "/work/wt/i14/src/platform/dosfile_internal.cpp" "CMakeFiles/jobix_platform.dir/src/platform/dosfile_internal.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/dosfile_internal.cpp.o.d"
  "/work/wt/i14/src/platform/dosfile_io.cpp" "CMakeFiles/jobix_platform.dir/src/platform/dosfile_io.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/dosfile_io.cpp.o.d"
  "/work/wt/i14/src/platform/dosfile_records.cpp" "CMakeFiles/jobix_platform.dir/src/platform/dosfile_records.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/dosfile_records.cpp.o.d"
  "/work/wt/i14/src/platform/fake_platform.cpp" "CMakeFiles/jobix_platform.dir/src/platform/fake_platform.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/fake_platform.cpp.o.d"
  "/work/wt/i14/src/platform/key_decoder.cpp" "CMakeFiles/jobix_platform.dir/src/platform/key_decoder.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/key_decoder.cpp.o.d"
  "/work/wt/i14/src/platform/line_descriptor.cpp" "CMakeFiles/jobix_platform.dir/src/platform/line_descriptor.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/line_descriptor.cpp.o.d"
  "/work/wt/i14/src/platform/line_inherited.cpp" "CMakeFiles/jobix_platform.dir/src/platform/line_inherited.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/line_inherited.cpp.o.d"
  "/work/wt/i14/src/platform/line_listen.cpp" "CMakeFiles/jobix_platform.dir/src/platform/line_listen.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/line_listen.cpp.o.d"
  "/work/wt/i14/src/platform/line_serial_device.cpp" "CMakeFiles/jobix_platform.dir/src/platform/line_serial_device.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/line_serial_device.cpp.o.d"
  "/work/wt/i14/src/platform/make_line.cpp" "CMakeFiles/jobix_platform.dir/src/platform/make_line.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/make_line.cpp.o.d"
  "/work/wt/i14/src/platform/platform.cpp" "CMakeFiles/jobix_platform.dir/src/platform/platform.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/platform.cpp.o.d"
  "/work/wt/i14/src/platform/posix_platform.cpp" "CMakeFiles/jobix_platform.dir/src/platform/posix_platform.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/posix_platform.cpp.o.d"
  "/work/wt/i14/src/platform/program_runner.cpp" "CMakeFiles/jobix_platform.dir/src/platform/program_runner.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/program_runner.cpp.o.d"
  "/work/wt/i14/src/platform/real_clock.cpp" "CMakeFiles/jobix_platform.dir/src/platform/real_clock.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/real_clock.cpp.o.d"
  "/work/wt/i14/src/platform/renderer.cpp" "CMakeFiles/jobix_platform.dir/src/platform/renderer.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/renderer.cpp.o.d"
  "/work/wt/i14/src/platform/runtime_error.cpp" "CMakeFiles/jobix_platform.dir/src/platform/runtime_error.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/runtime_error.cpp.o.d"
  "/work/wt/i14/src/platform/serial.cpp" "CMakeFiles/jobix_platform.dir/src/platform/serial.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/serial.cpp.o.d"
  "/work/wt/i14/src/platform/telnet.cpp" "CMakeFiles/jobix_platform.dir/src/platform/telnet.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/telnet.cpp.o.d"
  "/work/wt/i14/src/platform/terminal_console.cpp" "CMakeFiles/jobix_platform.dir/src/platform/terminal_console.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/terminal_console.cpp.o.d"
  "/work/wt/i14/src/platform/vscreen.cpp" "CMakeFiles/jobix_platform.dir/src/platform/vscreen.cpp.o" "gcc" "CMakeFiles/jobix_platform.dir/src/platform/vscreen.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
