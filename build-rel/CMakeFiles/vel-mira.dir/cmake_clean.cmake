file(REMOVE_RECURSE
  "CMakeFiles/vel-mira.dir/app/main.cpp.o"
  "CMakeFiles/vel-mira.dir/app/main.cpp.o.d"
  "CMakeFiles/vel-mira.dir/app/no_desktop_backend.cpp.o"
  "CMakeFiles/vel-mira.dir/app/no_desktop_backend.cpp.o.d"
  "vel-mira"
  "vel-mira.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vel-mira.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
