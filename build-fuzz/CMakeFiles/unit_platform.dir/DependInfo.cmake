
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx.cxx" "CMakeFiles/unit_platform.dir/cmake_pch.hxx.pch" "gcc" "CMakeFiles/unit_platform.dir/cmake_pch.hxx.pch.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/cmake_pch.hxx.pch" "gcc" "CMakeFiles/unit_platform.dir/cmake_pch.hxx.pch.d"
  "/work/wt/i14/tests/unit/platform/test_caller_charset.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_caller_charset.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_caller_charset.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_caller_charset.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_caller_charset.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_clock.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_clock.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_clock.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_clock.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_clock.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_dosfile.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_dosfile.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_dosfile.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_dosfile.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_dosfile.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_dosfile_io.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_dosfile_io.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_dosfile_io.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_dosfile_io.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_dosfile_io.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_key_decoder.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_key_decoder.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_key_decoder.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_key_decoder.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_key_decoder.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_key_terminal.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_key_terminal.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_key_terminal.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_key_terminal.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_key_terminal.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_line_fd.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_fd.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_fd.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_fd.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_fd.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_line_listen.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_listen.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_listen.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_listen.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_listen.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_line_make.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_make.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_make.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_make.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_make.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_line_serial_device.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_serial_device.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_serial_device.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_serial_device.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_line_serial_device.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_posix_platform.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_posix_platform.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_posix_platform.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_posix_platform.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_posix_platform.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_renderer.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_renderer.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_renderer.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_renderer.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_renderer.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_serial.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_serial.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_serial.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_serial.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_serial.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_telnet.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_telnet.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_telnet.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_telnet.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_telnet.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_vscreen.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_vscreen.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_vscreen.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_vscreen.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_vscreen.cpp.o.d"
  "/work/wt/i14/tests/unit/platform/test_wait.cpp" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_wait.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_wait.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_platform.dir/cmake_pch.hxx" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_wait.cpp.o" "gcc" "CMakeFiles/unit_platform.dir/tests/unit/platform/test_wait.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
