file(REMOVE_RECURSE
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/callinfo_bbs.cpp.o"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/callinfo_bbs.cpp.o.d"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/daynumber.cpp.o"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/daynumber.cpp.o.d"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/door_sys.cpp.o"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/door_sys.cpp.o.d"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/dorinfo_def.cpp.o"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/dorinfo_def.cpp.o.d"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/formats.cpp.o"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/formats.cpp.o.d"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/gtuser_bbs.cpp.o"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/gtuser_bbs.cpp.o.d"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/line_file.cpp.o"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/line_file.cpp.o.d"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/pcboard_fields.cpp.o"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/pcboard_fields.cpp.o.d"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/pcboard_sys.cpp.o"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/pcboard_sys.cpp.o.d"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/pcboard_users.cpp.o"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/pcboard_users.cpp.o.d"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/sfdoors_dat.cpp.o"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/sfdoors_dat.cpp.o.d"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/tribbs_sys.cpp.o"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/tribbs_sys.cpp.o.d"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/userinfo_dat.cpp.o"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/userinfo_dat.cpp.o.d"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/users_sys.cpp.o"
  "CMakeFiles/jobix_dropfile.dir/src/dropfile/users_sys.cpp.o.d"
  "libjobix_dropfile.a"
  "libjobix_dropfile.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/jobix_dropfile.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
