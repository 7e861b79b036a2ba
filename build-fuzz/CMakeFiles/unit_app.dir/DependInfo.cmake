
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx.cxx" "CMakeFiles/unit_app.dir/cmake_pch.hxx.pch" "gcc" "CMakeFiles/unit_app.dir/cmake_pch.hxx.pch.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/cmake_pch.hxx.pch" "gcc" "CMakeFiles/unit_app.dir/cmake_pch.hxx.pch.d"
  "/work/wt/i14/tests/unit/app/test_app_routines.cpp" "CMakeFiles/unit_app.dir/tests/unit/app/test_app_routines.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_app_routines.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/tests/unit/app/test_app_routines.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_app_routines.cpp.o.d"
  "/work/wt/i14/tests/unit/app/test_business_menu.cpp" "CMakeFiles/unit_app.dir/tests/unit/app/test_business_menu.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_business_menu.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/tests/unit/app/test_business_menu.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_business_menu.cpp.o.d"
  "/work/wt/i14/tests/unit/app/test_company_entry.cpp" "CMakeFiles/unit_app.dir/tests/unit/app/test_company_entry.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_company_entry.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/tests/unit/app/test_company_entry.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_company_entry.cpp.o.d"
  "/work/wt/i14/tests/unit/app/test_company_registry.cpp" "CMakeFiles/unit_app.dir/tests/unit/app/test_company_registry.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_company_registry.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/tests/unit/app/test_company_registry.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_company_registry.cpp.o.d"
  "/work/wt/i14/tests/unit/app/test_interviews.cpp" "CMakeFiles/unit_app.dir/tests/unit/app/test_interviews.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_interviews.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/tests/unit/app/test_interviews.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_interviews.cpp.o.d"
  "/work/wt/i14/tests/unit/app/test_interviews_block.cpp" "CMakeFiles/unit_app.dir/tests/unit/app/test_interviews_block.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_interviews_block.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/tests/unit/app/test_interviews_block.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_interviews_block.cpp.o.d"
  "/work/wt/i14/tests/unit/app/test_main_menu.cpp" "CMakeFiles/unit_app.dir/tests/unit/app/test_main_menu.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_main_menu.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/tests/unit/app/test_main_menu.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_main_menu.cpp.o.d"
  "/work/wt/i14/tests/unit/app/test_personality_run.cpp" "CMakeFiles/unit_app.dir/tests/unit/app/test_personality_run.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_personality_run.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/tests/unit/app/test_personality_run.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_personality_run.cpp.o.d"
  "/work/wt/i14/tests/unit/app/test_personality_scoring.cpp" "CMakeFiles/unit_app.dir/tests/unit/app/test_personality_scoring.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_personality_scoring.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/tests/unit/app/test_personality_scoring.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_personality_scoring.cpp.o.d"
  "/work/wt/i14/tests/unit/app/test_resumes.cpp" "CMakeFiles/unit_app.dir/tests/unit/app/test_resumes.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_resumes.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/tests/unit/app/test_resumes.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_resumes.cpp.o.d"
  "/work/wt/i14/tests/unit/app/test_startup.cpp" "CMakeFiles/unit_app.dir/tests/unit/app/test_startup.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_startup.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/tests/unit/app/test_startup.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_startup.cpp.o.d"
  "/work/wt/i14/tests/unit/app/test_tips_myths.cpp" "CMakeFiles/unit_app.dir/tests/unit/app/test_tips_myths.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_tips_myths.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/tests/unit/app/test_tips_myths.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_tips_myths.cpp.o.d"
  "/work/wt/i14/tests/unit/app/test_transfer.cpp" "CMakeFiles/unit_app.dir/tests/unit/app/test_transfer.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_transfer.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/tests/unit/app/test_transfer.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_transfer.cpp.o.d"
  "/work/wt/i14/tests/unit/app/test_user_file.cpp" "CMakeFiles/unit_app.dir/tests/unit/app/test_user_file.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_user_file.cpp.o.d"
  "/work/wt/i14/build-fuzz/CMakeFiles/unit_app.dir/cmake_pch.hxx" "CMakeFiles/unit_app.dir/tests/unit/app/test_user_file.cpp.o" "gcc" "CMakeFiles/unit_app.dir/tests/unit/app/test_user_file.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_app.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_lintel.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_dropfile.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_display.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_session.dir/DependInfo.cmake"
  "/work/wt/i14/build-fuzz/CMakeFiles/jobix_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
