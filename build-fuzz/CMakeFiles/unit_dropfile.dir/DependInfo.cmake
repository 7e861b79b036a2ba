
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_dropfile.dir/cmake_pch.hxx.cxx" "CMakeFiles/unit_dropfile.dir/cmake_pch.hxx.pch" "gcc" "CMakeFiles/unit_dropfile.dir/cmake_pch.hxx.pch.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_dropfile.dir/cmake_pch.hxx" "CMakeFiles/unit_dropfile.dir/cmake_pch.hxx.pch" "gcc" "CMakeFiles/unit_dropfile.dir/cmake_pch.hxx.pch.d"
  "/work/wt/i14/tests/unit/dropfile/test_callinfo_bbs.cpp" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_callinfo_bbs.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_callinfo_bbs.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_dropfile.dir/cmake_pch.hxx" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_callinfo_bbs.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_callinfo_bbs.cpp.o.d"
  "/work/wt/i14/tests/unit/dropfile/test_daynumber.cpp" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_daynumber.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_daynumber.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_dropfile.dir/cmake_pch.hxx" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_daynumber.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_daynumber.cpp.o.d"
  "/work/wt/i14/tests/unit/dropfile/test_door_sys.cpp" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_door_sys.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_door_sys.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_dropfile.dir/cmake_pch.hxx" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_door_sys.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_door_sys.cpp.o.d"
  "/work/wt/i14/tests/unit/dropfile/test_dorinfo_def.cpp" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_dorinfo_def.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_dorinfo_def.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_dropfile.dir/cmake_pch.hxx" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_dorinfo_def.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_dorinfo_def.cpp.o.d"
  "/work/wt/i14/tests/unit/dropfile/test_formats.cpp" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_formats.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_formats.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_dropfile.dir/cmake_pch.hxx" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_formats.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_formats.cpp.o.d"
  "/work/wt/i14/tests/unit/dropfile/test_gtuser_bbs.cpp" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_gtuser_bbs.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_gtuser_bbs.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_dropfile.dir/cmake_pch.hxx" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_gtuser_bbs.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_gtuser_bbs.cpp.o.d"
  "/work/wt/i14/tests/unit/dropfile/test_line_file.cpp" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_line_file.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_line_file.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_dropfile.dir/cmake_pch.hxx" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_line_file.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_line_file.cpp.o.d"
  "/work/wt/i14/tests/unit/dropfile/test_pcboard_sys.cpp" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_pcboard_sys.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_pcboard_sys.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_dropfile.dir/cmake_pch.hxx" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_pcboard_sys.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_pcboard_sys.cpp.o.d"
  "/work/wt/i14/tests/unit/dropfile/test_sfdoors_dat.cpp" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_sfdoors_dat.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_sfdoors_dat.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_dropfile.dir/cmake_pch.hxx" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_sfdoors_dat.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_sfdoors_dat.cpp.o.d"
  "/work/wt/i14/tests/unit/dropfile/test_tribbs_sys.cpp" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_tribbs_sys.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_tribbs_sys.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_dropfile.dir/cmake_pch.hxx" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_tribbs_sys.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_tribbs_sys.cpp.o.d"
  "/work/wt/i14/tests/unit/dropfile/test_userinfo_dat.cpp" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_userinfo_dat.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_userinfo_dat.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_dropfile.dir/cmake_pch.hxx" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_userinfo_dat.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_userinfo_dat.cpp.o.d"
  "/work/wt/i14/tests/unit/dropfile/test_users_sys.cpp" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_users_sys.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_users_sys.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_dropfile.dir/cmake_pch.hxx" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_users_sys.cpp.o" "gcc" "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_users_sys.cpp.o.d"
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
