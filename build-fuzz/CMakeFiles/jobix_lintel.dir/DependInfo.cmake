
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/i14/src/lintel/caller_escape.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/caller_escape.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/caller_escape.cpp.o.d"
  "/work/wt/i14/src/lintel/carrier_lost.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/carrier_lost.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/carrier_lost.cpp.o.d"
  "/work/wt/i14/src/lintel/chat.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/chat.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/chat.cpp.o.d"
  "/work/wt/i14/src/lintel/door_exit.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/door_exit.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/door_exit.cpp.o.d"
  "/work/wt/i14/src/lintel/door_start.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/door_start.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/door_start.cpp.o.d"
  "/work/wt/i14/src/lintel/dos_shell.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/dos_shell.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/dos_shell.cpp.o.d"
  "/work/wt/i14/src/lintel/enter_pause.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/enter_pause.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/enter_pause.cpp.o.d"
  "/work/wt/i14/src/lintel/get_input.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/get_input.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/get_input.cpp.o.d"
  "/work/wt/i14/src/lintel/graphics.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/graphics.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/graphics.cpp.o.d"
  "/work/wt/i14/src/lintel/interruption.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/interruption.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/interruption.cpp.o.d"
  "/work/wt/i14/src/lintel/poll_wait.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/poll_wait.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/poll_wait.cpp.o.d"
  "/work/wt/i14/src/lintel/session_log.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/session_log.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/session_log.cpp.o.d"
  "/work/wt/i14/src/lintel/show_file.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/show_file.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/show_file.cpp.o.d"
  "/work/wt/i14/src/lintel/sysop_keys.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/sysop_keys.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/sysop_keys.cpp.o.d"
  "/work/wt/i14/src/lintel/time_check.cpp" "CMakeFiles/jobix_lintel.dir/src/lintel/time_check.cpp.o" "gcc" "CMakeFiles/jobix_lintel.dir/src/lintel/time_check.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_dropfile.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_display.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_session.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
