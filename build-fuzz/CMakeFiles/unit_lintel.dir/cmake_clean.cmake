file(REMOVE_RECURSE
  "CMakeFiles/unit_lintel.dir/cmake_pch.hxx.pch"
  "CMakeFiles/unit_lintel.dir/cmake_pch.hxx.pch.d"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_chat.cpp.o"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_chat.cpp.o.d"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_chat_shell.cpp.o"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_chat_shell.cpp.o.d"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_door_exit.cpp.o"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_door_exit.cpp.o.d"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_door_start.cpp.o"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_door_start.cpp.o.d"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input.cpp.o"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input.cpp.o.d"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_escape.cpp.o"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_escape.cpp.o.d"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_pause.cpp.o"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_pause.cpp.o.d"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_time.cpp.o"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_time.cpp.o.d"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_wait.cpp.o"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_get_input_wait.cpp.o.d"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_graphics.cpp.o"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_graphics.cpp.o.d"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_show_file.cpp.o"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_show_file.cpp.o.d"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_sysop_keys.cpp.o"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_sysop_keys.cpp.o.d"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_time_check.cpp.o"
  "CMakeFiles/unit_lintel.dir/tests/unit/lintel/test_time_check.cpp.o.d"
  "unit_lintel"
  "unit_lintel.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/unit_lintel.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
