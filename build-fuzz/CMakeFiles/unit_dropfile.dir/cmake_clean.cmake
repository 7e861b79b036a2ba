file(REMOVE_RECURSE
  "CMakeFiles/unit_dropfile.dir/cmake_pch.hxx.pch"
  "CMakeFiles/unit_dropfile.dir/cmake_pch.hxx.pch.d"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_callinfo_bbs.cpp.o"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_callinfo_bbs.cpp.o.d"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_daynumber.cpp.o"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_daynumber.cpp.o.d"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_door_sys.cpp.o"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_door_sys.cpp.o.d"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_dorinfo_def.cpp.o"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_dorinfo_def.cpp.o.d"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_formats.cpp.o"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_formats.cpp.o.d"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_gtuser_bbs.cpp.o"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_gtuser_bbs.cpp.o.d"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_line_file.cpp.o"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_line_file.cpp.o.d"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_pcboard_sys.cpp.o"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_pcboard_sys.cpp.o.d"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_sfdoors_dat.cpp.o"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_sfdoors_dat.cpp.o.d"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_tribbs_sys.cpp.o"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_tribbs_sys.cpp.o.d"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_userinfo_dat.cpp.o"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_userinfo_dat.cpp.o.d"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_users_sys.cpp.o"
  "CMakeFiles/unit_dropfile.dir/tests/unit/dropfile/test_users_sys.cpp.o.d"
  "unit_dropfile"
  "unit_dropfile.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/unit_dropfile.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
