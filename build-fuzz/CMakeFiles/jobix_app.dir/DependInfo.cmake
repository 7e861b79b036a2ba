
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/i14/src/app/answer_block.cpp" "CMakeFiles/jobix_app.dir/src/app/answer_block.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/answer_block.cpp.o.d"
  "/work/wt/i14/src/app/app_routines.cpp" "CMakeFiles/jobix_app.dir/src/app/app_routines.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/app_routines.cpp.o.d"
  "/work/wt/i14/src/app/app_state.cpp" "CMakeFiles/jobix_app.dir/src/app/app_state.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/app_state.cpp.o.d"
  "/work/wt/i14/src/app/business_menu.cpp" "CMakeFiles/jobix_app.dir/src/app/business_menu.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/business_menu.cpp.o.d"
  "/work/wt/i14/src/app/company_entry.cpp" "CMakeFiles/jobix_app.dir/src/app/company_entry.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/company_entry.cpp.o.d"
  "/work/wt/i14/src/app/company_registry.cpp" "CMakeFiles/jobix_app.dir/src/app/company_registry.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/company_registry.cpp.o.d"
  "/work/wt/i14/src/app/data_lines.cpp" "CMakeFiles/jobix_app.dir/src/app/data_lines.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/data_lines.cpp.o.d"
  "/work/wt/i14/src/app/demo_screen.cpp" "CMakeFiles/jobix_app.dir/src/app/demo_screen.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/demo_screen.cpp.o.d"
  "/work/wt/i14/src/app/interviews.cpp" "CMakeFiles/jobix_app.dir/src/app/interviews.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/interviews.cpp.o.d"
  "/work/wt/i14/src/app/line_entry.cpp" "CMakeFiles/jobix_app.dir/src/app/line_entry.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/line_entry.cpp.o.d"
  "/work/wt/i14/src/app/main_menu.cpp" "CMakeFiles/jobix_app.dir/src/app/main_menu.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/main_menu.cpp.o.d"
  "/work/wt/i14/src/app/personality_poles.cpp" "CMakeFiles/jobix_app.dir/src/app/personality_poles.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/personality_poles.cpp.o.d"
  "/work/wt/i14/src/app/personality_test.cpp" "CMakeFiles/jobix_app.dir/src/app/personality_test.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/personality_test.cpp.o.d"
  "/work/wt/i14/src/app/resumes.cpp" "CMakeFiles/jobix_app.dir/src/app/resumes.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/resumes.cpp.o.d"
  "/work/wt/i14/src/app/startup.cpp" "CMakeFiles/jobix_app.dir/src/app/startup.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/startup.cpp.o.d"
  "/work/wt/i14/src/app/tips_myths.cpp" "CMakeFiles/jobix_app.dir/src/app/tips_myths.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/tips_myths.cpp.o.d"
  "/work/wt/i14/src/app/transfer.cpp" "CMakeFiles/jobix_app.dir/src/app/transfer.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/transfer.cpp.o.d"
  "/work/wt/i14/src/app/user_file.cpp" "CMakeFiles/jobix_app.dir/src/app/user_file.cpp.o" "gcc" "CMakeFiles/jobix_app.dir/src/app/user_file.cpp.o.d"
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
