file(REMOVE_RECURSE
  "CMakeFiles/jobix_display.dir/src/display/bigtext.cpp.o"
  "CMakeFiles/jobix_display.dir/src/display/bigtext.cpp.o.d"
  "CMakeFiles/jobix_display.dir/src/display/boxit.cpp.o"
  "CMakeFiles/jobix_display.dir/src/display/boxit.cpp.o.d"
  "CMakeFiles/jobix_display.dir/src/display/cprint.cpp.o"
  "CMakeFiles/jobix_display.dir/src/display/cprint.cpp.o.d"
  "CMakeFiles/jobix_display.dir/src/display/error_trap.cpp.o"
  "CMakeFiles/jobix_display.dir/src/display/error_trap.cpp.o.d"
  "CMakeFiles/jobix_display.dir/src/display/font8x8.cpp.o"
  "CMakeFiles/jobix_display.dir/src/display/font8x8.cpp.o.d"
  "CMakeFiles/jobix_display.dir/src/display/output.cpp.o"
  "CMakeFiles/jobix_display.dir/src/display/output.cpp.o.d"
  "CMakeFiles/jobix_display.dir/src/display/screen.cpp.o"
  "CMakeFiles/jobix_display.dir/src/display/screen.cpp.o.d"
  "CMakeFiles/jobix_display.dir/src/display/status_line.cpp.o"
  "CMakeFiles/jobix_display.dir/src/display/status_line.cpp.o.d"
  "CMakeFiles/jobix_display.dir/src/display/terminal_io.cpp.o"
  "CMakeFiles/jobix_display.dir/src/display/terminal_io.cpp.o.d"
  "libjobix_display.a"
  "libjobix_display.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/jobix_display.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
