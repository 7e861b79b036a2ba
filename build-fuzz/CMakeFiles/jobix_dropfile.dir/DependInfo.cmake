
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/i14/src/dropfile/callinfo_bbs.cpp" "CMakeFiles/jobix_dropfile.dir/src/dropfile/callinfo_bbs.cpp.o" "gcc" "CMakeFiles/jobix_dropfile.dir/src/dropfile/callinfo_bbs.cpp.o.d"
  "/work/wt/i14/src/dropfile/daynumber.cpp" "CMakeFiles/jobix_dropfile.dir/src/dropfile/daynumber.cpp.o" "gcc" "CMakeFiles/jobix_dropfile.dir/src/dropfile/daynumber.cpp.o.d"
  "/work/wt/i14/src/dropfile/door_sys.cpp" "CMakeFiles/jobix_dropfile.dir/src/dropfile/door_sys.cpp.o" "gcc" "CMakeFiles/jobix_dropfile.dir/src/dropfile/door_sys.cpp.o.d"
  "/work/wt/i14/src/dropfile/dorinfo_def.cpp" "CMakeFiles/jobix_dropfile.dir/src/dropfile/dorinfo_def.cpp.o" "gcc" "CMakeFiles/jobix_dropfile.dir/src/dropfile/dorinfo_def.cpp.o.d"
  "/work/wt/i14/src/dropfile/formats.cpp" "CMakeFiles/jobix_dropfile.dir/src/dropfile/formats.cpp.o" "gcc" "CMakeFiles/jobix_dropfile.dir/src/dropfile/formats.cpp.o.d"
  "/work/wt/i14/src/dropfile/gtuser_bbs.cpp" "CMakeFiles/jobix_dropfile.dir/src/dropfile/gtuser_bbs.cpp.o" "gcc" "CMakeFiles/jobix_dropfile.dir/src/dropfile/gtuser_bbs.cpp.o.d"
  "/work/wt/i14/src/dropfile/line_file.cpp" "CMakeFiles/jobix_dropfile.dir/src/dropfile/line_file.cpp.o" "gcc" "CMakeFiles/jobix_dropfile.dir/src/dropfile/line_file.cpp.o.d"
  "/work/wt/i14/src/dropfile/pcboard_fields.cpp" "CMakeFiles/jobix_dropfile.dir/src/dropfile/pcboard_fields.cpp.o" "gcc" "CMakeFiles/jobix_dropfile.dir/src/dropfile/pcboard_fields.cpp.o.d"
  "/work/wt/i14/src/dropfile/pcboard_sys.cpp" "CMakeFiles/jobix_dropfile.dir/src/dropfile/pcboard_sys.cpp.o" "gcc" "CMakeFiles/jobix_dropfile.dir/src/dropfile/pcboard_sys.cpp.o.d"
  "/work/wt/i14/src/dropfile/pcboard_users.cpp" "CMakeFiles/jobix_dropfile.dir/src/dropfile/pcboard_users.cpp.o" "gcc" "CMakeFiles/jobix_dropfile.dir/src/dropfile/pcboard_users.cpp.o.d"
  "/work/wt/i14/src/dropfile/sfdoors_dat.cpp" "CMakeFiles/jobix_dropfile.dir/src/dropfile/sfdoors_dat.cpp.o" "gcc" "CMakeFiles/jobix_dropfile.dir/src/dropfile/sfdoors_dat.cpp.o.d"
  "/work/wt/i14/src/dropfile/tribbs_sys.cpp" "CMakeFiles/jobix_dropfile.dir/src/dropfile/tribbs_sys.cpp.o" "gcc" "CMakeFiles/jobix_dropfile.dir/src/dropfile/tribbs_sys.cpp.o.d"
  "/work/wt/i14/src/dropfile/userinfo_dat.cpp" "CMakeFiles/jobix_dropfile.dir/src/dropfile/userinfo_dat.cpp.o" "gcc" "CMakeFiles/jobix_dropfile.dir/src/dropfile/userinfo_dat.cpp.o.d"
  "/work/wt/i14/src/dropfile/users_sys.cpp" "CMakeFiles/jobix_dropfile.dir/src/dropfile/users_sys.cpp.o" "gcc" "CMakeFiles/jobix_dropfile.dir/src/dropfile/users_sys.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_display.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_session.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
