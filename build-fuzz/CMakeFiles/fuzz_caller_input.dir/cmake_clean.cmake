file(REMOVE_RECURSE
  "CMakeFiles/fuzz_caller_input.dir/src/platform/caller_charset.cpp.o"
  "CMakeFiles/fuzz_caller_input.dir/src/platform/caller_charset.cpp.o.d"
  "CMakeFiles/fuzz_caller_input.dir/src/platform/cp437.cpp.o"
  "CMakeFiles/fuzz_caller_input.dir/src/platform/cp437.cpp.o.d"
  "CMakeFiles/fuzz_caller_input.dir/src/platform/telnet.cpp.o"
  "CMakeFiles/fuzz_caller_input.dir/src/platform/telnet.cpp.o.d"
  "CMakeFiles/fuzz_caller_input.dir/tests/fuzz/fuzz_caller_input.cpp.o"
  "CMakeFiles/fuzz_caller_input.dir/tests/fuzz/fuzz_caller_input.cpp.o.d"
  "fuzz_caller_input"
  "fuzz_caller_input.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_caller_input.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
