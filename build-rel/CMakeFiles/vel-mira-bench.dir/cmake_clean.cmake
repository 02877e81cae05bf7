file(REMOVE_RECURSE
  "CMakeFiles/vel-mira-bench.dir/tests/bench/menu_bench.cpp.o"
  "CMakeFiles/vel-mira-bench.dir/tests/bench/menu_bench.cpp.o.d"
  "vel-mira-bench"
  "vel-mira-bench.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vel-mira-bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
