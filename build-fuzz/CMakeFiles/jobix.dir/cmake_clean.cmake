file(REMOVE_RECURSE
  "CMakeFiles/jobix.dir/src/app/main.cpp.o"
  "CMakeFiles/jobix.dir/src/app/main.cpp.o.d"
  "jobix"
  "jobix.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/jobix.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
