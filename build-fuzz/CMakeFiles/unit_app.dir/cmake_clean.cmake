file(REMOVE_RECURSE
  "CMakeFiles/unit_app.dir/cmake_pch.hxx.pch"
  "CMakeFiles/unit_app.dir/cmake_pch.hxx.pch.d"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_app_routines.cpp.o"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_app_routines.cpp.o.d"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_business_menu.cpp.o"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_business_menu.cpp.o.d"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_company_entry.cpp.o"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_company_entry.cpp.o.d"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_company_registry.cpp.o"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_company_registry.cpp.o.d"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_interviews.cpp.o"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_interviews.cpp.o.d"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_interviews_block.cpp.o"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_interviews_block.cpp.o.d"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_main_menu.cpp.o"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_main_menu.cpp.o.d"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_personality_run.cpp.o"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_personality_run.cpp.o.d"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_personality_scoring.cpp.o"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_personality_scoring.cpp.o.d"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_resumes.cpp.o"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_resumes.cpp.o.d"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_startup.cpp.o"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_startup.cpp.o.d"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_tips_myths.cpp.o"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_tips_myths.cpp.o.d"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_transfer.cpp.o"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_transfer.cpp.o.d"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_user_file.cpp.o"
  "CMakeFiles/unit_app.dir/tests/unit/app/test_user_file.cpp.o.d"
  "unit_app"
  "unit_app.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/unit_app.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
