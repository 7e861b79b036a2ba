
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/i14/src/session/conversions.cpp" "CMakeFiles/jobix_session.dir/src/session/conversions.cpp.o" "gcc" "CMakeFiles/jobix_session.dir/src/session/conversions.cpp.o.d"
  "/work/wt/i14/src/session/globals.cpp" "CMakeFiles/jobix_session.dir/src/session/globals.cpp.o" "gcc" "CMakeFiles/jobix_session.dir/src/session/globals.cpp.o.d"
  "/work/wt/i14/src/session/session_ops.cpp" "CMakeFiles/jobix_session.dir/src/session/session_ops.cpp.o" "gcc" "CMakeFiles/jobix_session.dir/src/session/session_ops.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
