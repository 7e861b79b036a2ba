
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx.cxx" "CMakeFiles/unit_lintel.dir/cmake_pch.hxx.pch" "gcc" "CMakeFiles/unit_lintel.dir/cmake_pch.hxx.pch.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx" "CMakeFiles/unit_lintel.dir/cmake_pch.hxx.pch" "gcc" "CMakeFiles/unit_lintel.dir/cmake_pch.hxx.pch.d"
  "/work/wt/i14/tests/unit/lintel/test_chat.cpp" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_chat.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_chat.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_chat.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_chat.cpp.o.d"
  "/work/wt/i14/tests/unit/lintel/test_chat_shell.cpp" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_chat_shell.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_chat_shell.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_chat_shell.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_chat_shell.cpp.o.d"
  "/work/wt/i14/tests/unit/lintel/test_door_exit.cpp" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_door_exit.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_door_exit.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_door_exit.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_door_exit.cpp.o.d"
  "/work/wt/i14/tests/unit/lintel/test_door_start.cpp" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_door_start.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_door_start.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_door_start.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_door_start.cpp.o.d"
  "/work/wt/i14/tests/unit/lintel/test_get_input.cpp" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input.cpp.o.d"
  "/work/wt/i14/tests/unit/lintel/test_get_input_escape.cpp" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_escape.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_escape.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_escape.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_escape.cpp.o.d"
  "/work/wt/i14/tests/unit/lintel/test_get_input_pause.cpp" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_pause.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_pause.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_pause.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_pause.cpp.o.d"
  "/work/wt/i14/tests/unit/lintel/test_get_input_time.cpp" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_time.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_time.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_time.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_time.cpp.o.d"
  "/work/wt/i14/tests/unit/lintel/test_get_input_wait.cpp" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_wait.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_wait.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_wait.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_wait.cpp.o.d"
  "/work/wt/i14/tests/unit/lintel/test_graphics.cpp" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_graphics.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_graphics.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_graphics.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_graphics.cpp.o.d"
  "/work/wt/i14/tests/unit/lintel/test_show_file.cpp" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_show_file.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_show_file.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_show_file.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_show_file.cpp.o.d"
  "/work/wt/i14/tests/unit/lintel/test_sysop_keys.cpp" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_sysop_keys.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_sysop_keys.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_sysop_keys.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_sysop_keys.cpp.o.d"
  "/work/wt/i14/tests/unit/lintel/test_time_check.cpp" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_time_check.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_time_check.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_lintel.dir/cmake_pch.hxx" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_time_check.cpp.o" "gcc" "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_time_check.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_lintel.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_dropfile.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_display.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_session.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
