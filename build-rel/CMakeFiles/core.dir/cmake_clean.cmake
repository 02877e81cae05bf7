file(REMOVE_RECURSE
  "CMakeFiles/core.dir/src/screen/format.cpp.o"
  "CMakeFiles/core.dir/src/screen/format.cpp.o.d"
  "CMakeFiles/core.dir/src/screen/zz_local_stub.cpp.o"
  "CMakeFiles/core.dir/src/screen/zz_local_stub.cpp.o.d"
  "CMakeFiles/core.dir/src/shell/program.cpp.o"
  "CMakeFiles/core.dir/src/shell/program.cpp.o.d"
  "CMakeFiles/core.dir/src/state/bolts.cpp.o"
  "CMakeFiles/core.dir/src/state/bolts.cpp.o.d"
  "CMakeFiles/core.dir/src/state/forces.cpp.o"
  "CMakeFiles/core.dir/src/state/forces.cpp.o.d"
  "CMakeFiles/core.dir/src/state/girder.cpp.o"
  "CMakeFiles/core.dir/src/state/girder.cpp.o.d"
  "CMakeFiles/core.dir/src/state/lap.cpp.o"
  "CMakeFiles/core.dir/src/state/lap.cpp.o.d"
  "CMakeFiles/core.dir/src/state/menus.cpp.o"
  "CMakeFiles/core.dir/src/state/menus.cpp.o.d"
  "CMakeFiles/core.dir/src/state/report.cpp.o"
  "CMakeFiles/core.dir/src/state/report.cpp.o.d"
  "CMakeFiles/core.dir/src/state/screen_vars.cpp.o"
  "CMakeFiles/core.dir/src/state/screen_vars.cpp.o.d"
  "CMakeFiles/core.dir/src/state/sections.cpp.o"
  "CMakeFiles/core.dir/src/state/sections.cpp.o.d"
  "CMakeFiles/core.dir/src/state/statics.cpp.o"
  "CMakeFiles/core.dir/src/state/statics.cpp.o.d"
  "CMakeFiles/core.dir/src/state/steel.cpp.o"
  "CMakeFiles/core.dir/src/state/steel.cpp.o.d"
  "CMakeFiles/core.dir/src/state/welds.cpp.o"
  "CMakeFiles/core.dir/src/state/welds.cpp.o.d"
  "libcore.a"
  "libcore.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
