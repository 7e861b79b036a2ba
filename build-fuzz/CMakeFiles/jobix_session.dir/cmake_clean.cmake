file(REMOVE_RECURSE
  "CMakeFiles/jobix_session.dir/src/session/conversions.cpp.o"
  "CMakeFiles/jobix_session.dir/src/session/conversions.cpp.o.d"
  "CMakeFiles/jobix_session.dir/src/session/globals.cpp.o"
  "CMakeFiles/jobix_session.dir/src/session/globals.cpp.o.d"
  "CMakeFiles/jobix_session.dir/src/session/session_ops.cpp.o"
  "CMakeFiles/jobix_session.dir/src/session/session_ops.cpp.o.d"
  "libjobix_session.a"
  "libjobix_session.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/jobix_session.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
