
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/i14/src/platform/caller_charset.cpp" "CMakeFiles/fuzz_caller_input.dir/src/platform/caller_charset.cpp.o" "gcc" "CMakeFiles/fuzz_caller_input.dir/src/platform/caller_charset.cpp.o.d"
  "/work/wt/i14/src/platform/cp437.cpp" "CMakeFiles/fuzz_caller_input.dir/src/platform/cp437.cpp.o" "gcc" "CMakeFiles/fuzz_caller_input.dir/src/platform/cp437.cpp.o.d"
  "/work/wt/i14/src/platform/telnet.cpp" "CMakeFiles/fuzz_caller_input.dir/src/platform/telnet.cpp.o" "gcc" "CMakeFiles/fuzz_caller_input.dir/src/platform/telnet.cpp.o.d"
  "/work/wt/i14/tests/fuzz/fuzz_caller_input.cpp" "CMakeFiles/fuzz_caller_input.dir/tests/fuzz/fuzz_caller_input.cpp.o" "gcc" "CMakeFiles/fuzz_caller_input.dir/tests/fuzz/fuzz_caller_input.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
