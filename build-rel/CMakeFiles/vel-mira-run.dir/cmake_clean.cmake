file(REMOVE_RECURSE
  "CMakeFiles/vel-mira-run.dir/tools/vel_mira_run.cpp.o"
  "CMakeFiles/vel-mira-run.dir/tools/vel_mira_run.cpp.o.d"
  "vel-mira-run"
  "vel-mira-run.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vel-mira-run.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
