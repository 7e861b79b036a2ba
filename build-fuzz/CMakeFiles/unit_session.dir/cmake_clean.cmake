file(REMOVE_RECURSE
  "CMakeFiles/unit_session.dir/cmake_pch.hxx.pch"
  "CMakeFiles/unit_session.dir/cmake_pch.hxx.pch.d"
  "CMakeFiles/unit_session.dir/tests/unit/session/test_conversions.cpp.o"
  "CMakeFiles/unit_session.dir/tests/unit/session/test_conversions.cpp.o.d"
  "CMakeFiles/unit_session.dir/tests/unit/session/test_session_ops.cpp.o"
  "CMakeFiles/unit_session.dir/tests/unit/session/test_session_ops.cpp.o.d"
  "unit_session"
  "unit_session.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/unit_session.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
