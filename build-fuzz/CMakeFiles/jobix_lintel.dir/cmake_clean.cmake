file(REMOVE_RECURSE
  "CMakeFiles/jobix_lintel.dir/src/lintel/caller_escape.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/caller_escape.cpp.o.d"
  "CMakeFiles/jobix_lintel.dir/src/lintel/carrier_lost.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/carrier_lost.cpp.o.d"
  "CMakeFiles/jobix_lintel.dir/src/lintel/chat.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/chat.cpp.o.d"
  "CMakeFiles/jobix_lintel.dir/src/lintel/door_exit.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/door_exit.cpp.o.d"
  "CMakeFiles/jobix_lintel.dir/src/lintel/door_start.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/door_start.cpp.o.d"
  "CMakeFiles/jobix_lintel.dir/src/lintel/dos_shell.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/dos_shell.cpp.o.d"
  "CMakeFiles/jobix_lintel.dir/src/lintel/enter_pause.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/enter_pause.cpp.o.d"
  "CMakeFiles/jobix_lintel.dir/src/lintel/get_input.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/get_input.cpp.o.d"
  "CMakeFiles/jobix_lintel.dir/src/lintel/graphics.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/graphics.cpp.o.d"
  "CMakeFiles/jobix_lintel.dir/src/lintel/interruption.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/interruption.cpp.o.d"
  "CMakeFiles/jobix_lintel.dir/src/lintel/poll_wait.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/poll_wait.cpp.o.d"
  "CMakeFiles/jobix_lintel.dir/src/lintel/session_log.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/session_log.cpp.o.d"
  "CMakeFiles/jobix_lintel.dir/src/lintel/show_file.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/show_file.cpp.o.d"
  "CMakeFiles/jobix_lintel.dir/src/lintel/sysop_keys.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/sysop_keys.cpp.o.d"
  "CMakeFiles/jobix_lintel.dir/src/lintel/time_check.cpp.o"
  "CMakeFiles/jobix_lintel.dir/src/lintel/time_check.cpp.o.d"
  "libjobix_lintel.a"
  "libjobix_lintel.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/jobix_lintel.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
