file(REMOVE_RECURSE
  "CMakeFiles/unit_display.dir/cmake_pch.hxx.pch"
  "CMakeFiles/unit_display.dir/cmake_pch.hxx.pch.d"
  "CMakeFiles/unit_display.dir/tests/unit/display/test_bigtext.cpp.o"
  "CMakeFiles/unit_display.dir/tests/unit/display/test_bigtext.cpp.o.d"
  "CMakeFiles/unit_display.dir/tests/unit/display/test_boxit.cpp.o"
  "CMakeFiles/unit_display.dir/tests/unit/display/test_boxit.cpp.o.d"
  "CMakeFiles/unit_display.dir/tests/unit/display/test_cprint.cpp.o"
  "CMakeFiles/unit_display.dir/tests/unit/display/test_cprint.cpp.o.d"
  "CMakeFiles/unit_display.dir/tests/unit/display/test_error_trap.cpp.o"
  "CMakeFiles/unit_display.dir/tests/unit/display/test_error_trap.cpp.o.d"
  "CMakeFiles/unit_display.dir/tests/unit/display/test_screen.cpp.o"
  "CMakeFiles/unit_display.dir/tests/unit/display/test_screen.cpp.o.d"
  "CMakeFiles/unit_display.dir/tests/unit/display/test_status_line.cpp.o"
  "CMakeFiles/unit_display.dir/tests/unit/display/test_status_line.cpp.o.d"
  "CMakeFiles/unit_display.dir/tests/unit/display/test_terminal_io.cpp.o"
  "CMakeFiles/unit_display.dir/tests/unit/display/test_terminal_io.cpp.o.d"
  "unit_display"
  "unit_display.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/unit_display.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
