
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/i14/src/display/bigtext.cpp" "CMakeFiles/jobix_display.dir/src/display/bigtext.cpp.o" "gcc" "CMakeFiles/jobix_display.dir/src/display/bigtext.cpp.o.d"
  "/work/wt/i14/src/display/boxit.cpp" "CMakeFiles/jobix_display.dir/src/display/boxit.cpp.o" "gcc" "CMakeFiles/jobix_display.dir/src/display/boxit.cpp.o.d"
  "/work/wt/i14/src/display/cprint.cpp" "CMakeFiles/jobix_display.dir/src/display/cprint.cpp.o" "gcc" "CMakeFiles/jobix_display.dir/src/display/cprint.cpp.o.d"
  "/work/wt/i14/src/display/error_trap.cpp" "CMakeFiles/jobix_display.dir/src/display/error_trap.cpp.o" "gcc" "CMakeFiles/jobix_display.dir/src/display/error_trap.cpp.o.d"
  "/work/wt/i14/src/display/font8x8.cpp" "CMakeFiles/jobix_display.dir/src/display/font8x8.cpp.o" "gcc" "CMakeFiles/jobix_display.dir/src/display/font8x8.cpp.o.d"
  "/work/wt/i14/src/display/output.cpp" "CMakeFiles/jobix_display.dir/src/display/output.cpp.o" "gcc" "CMakeFiles/jobix_display.dir/src/display/output.cpp.o.d"
  "/work/wt/i14/src/display/screen.cpp" "CMakeFiles/jobix_display.dir/src/display/screen.cpp.o" "gcc" "CMakeFiles/jobix_display.dir/src/display/screen.cpp.o.d"
  "/work/wt/i14/src/display/status_line.cpp" "CMakeFiles/jobix_display.dir/src/display/status_line.cpp.o" "gcc" "CMakeFiles/jobix_display.dir/src/display/status_line.cpp.o.d"
  "/work/wt/i14/src/display/terminal_io.cpp" "CMakeFiles/jobix_display.dir/src/display/terminal_io.cpp.o" "gcc" "CMakeFiles/jobix_display.dir/src/display/terminal_io.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_session.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
