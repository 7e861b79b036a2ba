
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_session.dir/cmake_pch.hxx.cxx" "CMakeFiles/unit_session.dir/cmake_pch.hxx.pch" "gcc" "CMakeFiles/unit_session.dir/cmake_pch.hxx.pch.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_session.dir/cmake_pch.hxx" "CMakeFiles/unit_session.dir/cmake_pch.hxx.pch" "gcc" "CMakeFiles/unit_session.dir/cmake_pch.hxx.pch.d"
  "/work/wt/i14/tests/unit/session/test_conversions.cpp" "CMakeFiles/unit_session.dir/tests/unit/session/test_conversions.cpp.o" "gcc" "CMakeFiles/unit_session.dir/tests/unit/session/test_conversions.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_session.dir/cmake_pch.hxx" "CMakeFiles/unit_session.dir/tests/unit/session/test_conversions.cpp.o" "gcc" "CMakeFiles/unit_session.dir/tests/unit/session/test_conversions.cpp.o.d"
  "/work/wt/i14/tests/unit/session/test_session_ops.cpp" "CMakeFiles/unit_session.dir/tests/unit/session/test_session_ops.cpp.o" "gcc" "CMakeFiles/unit_session.dir/tests/unit/session/test_session_ops.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_session.dir/cmake_pch.hxx" "CMakeFiles/unit_session.dir/tests/unit/session/test_session_ops.cpp.o" "gcc" "CMakeFiles/unit_session.dir/tests/unit/session/test_session_ops.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_session.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
