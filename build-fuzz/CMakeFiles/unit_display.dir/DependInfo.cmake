
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_display.dir/cmake_pch.hxx.cxx" "CMakeFiles/unit_display.dir/cmake_pch.hxx.pch" "gcc" "CMakeFiles/unit_display.dir/cmake_pch.hxx.pch.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_display.dir/cmake_pch.hxx" "CMakeFiles/unit_display.dir/cmake_pch.hxx.pch" "gcc" "CMakeFiles/unit_display.dir/cmake_pch.hxx.pch.d"
  "/work/wt/i14/tests/unit/display/test_bigtext.cpp" "CMakeFiles/unit_display.dir/tests/unit/display/test_bigtext.cpp.o" "gcc" "CMakeFiles/unit_display.dir/tests/unit/display/test_bigtext.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_display.dir/cmake_pch.hxx" "CMakeFiles/unit_display.dir/tests/unit/display/test_bigtext.cpp.o" "gcc" "CMakeFiles/unit_display.dir/tests/unit/display/test_bigtext.cpp.o.d"
  "/work/wt/i14/tests/unit/display/test_boxit.cpp" "CMakeFiles/unit_display.dir/tests/unit/display/test_boxit.cpp.o" "gcc" "CMakeFiles/unit_display.dir/tests/unit/display/test_boxit.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_display.dir/cmake_pch.hxx" "CMakeFiles/unit_display.dir/tests/unit/display/test_boxit.cpp.o" "gcc" "CMakeFiles/unit_display.dir/tests/unit/display/test_boxit.cpp.o.d"
  "/work/wt/i14/tests/unit/display/test_cprint.cpp" "CMakeFiles/unit_display.dir/tests/unit/display/test_cprint.cpp.o" "gcc" "CMakeFiles/unit_display.dir/tests/unit/display/test_cprint.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_display.dir/cmake_pch.hxx" "CMakeFiles/unit_display.dir/tests/unit/display/test_cprint.cpp.o" "gcc" "CMakeFiles/unit_display.dir/tests/unit/display/test_cprint.cpp.o.d"
  "/work/wt/i14/tests/unit/display/test_error_trap.cpp" "CMakeFiles/unit_display.dir/tests/unit/display/test_error_trap.cpp.o" "gcc" "CMakeFiles/unit_display.dir/tests/unit/display/test_error_trap.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_display.dir/cmake_pch.hxx" "CMakeFiles/unit_display.dir/tests/unit/display/test_error_trap.cpp.o" "gcc" "CMakeFiles/unit_display.dir/tests/unit/display/test_error_trap.cpp.o.d"
  "/work/wt/i14/tests/unit/display/test_screen.cpp" "CMakeFiles/unit_display.dir/tests/unit/display/test_screen.cpp.o" "gcc" "CMakeFiles/unit_display.dir/tests/unit/display/test_screen.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_display.dir/cmake_pch.hxx" "CMakeFiles/unit_display.dir/tests/unit/display/test_screen.cpp.o" "gcc" "CMakeFiles/unit_display.dir/tests/unit/display/test_screen.cpp.o.d"
  "/work/wt/i14/tests/unit/display/test_status_line.cpp" "CMakeFiles/unit_display.dir/tests/unit/display/test_status_line.cpp.o" "gcc" "CMakeFiles/unit_display.dir/tests/unit/display/test_status_line.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_display.dir/cmake_pch.hxx" "CMakeFiles/unit_display.dir/tests/unit/display/test_status_line.cpp.o" "gcc" "CMakeFiles/unit_display.dir/tests/unit/display/test_status_line.cpp.o.d"
  "/work/wt/i14/tests/unit/display/test_terminal_io.cpp" "CMakeFiles/unit_display.dir/tests/unit/display/test_terminal_io.cpp.o" "gcc" "CMakeFiles/unit_display.dir/tests/unit/display/test_terminal_io.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_display.dir/cmake_pch.hxx" "CMakeFiles/unit_display.dir/tests/unit/display/test_terminal_io.cpp.o" "gcc" "CMakeFiles/unit_display.dir/tests/unit/display/test_terminal_io.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_display.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_session.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
