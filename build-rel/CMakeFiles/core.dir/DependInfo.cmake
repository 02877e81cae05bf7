
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/platform/src/screen/drawing_kit.cpp" "CMakeFiles/core.dir/src/screen/drawing_kit.cpp.o" "gcc" "CMakeFiles/core.dir/src/screen/drawing_kit.cpp.o.d"
  "/work/wt/platform/src/screen/format.cpp" "CMakeFiles/core.dir/src/screen/format.cpp.o" "gcc" "CMakeFiles/core.dir/src/screen/format.cpp.o.d"
  "/work/wt/platform/src/screen/graphics.cpp" "CMakeFiles/core.dir/src/screen/graphics.cpp.o" "gcc" "CMakeFiles/core.dir/src/screen/graphics.cpp.o.d"
  "/work/wt/platform/src/screen/keyboard.cpp" "CMakeFiles/core.dir/src/screen/keyboard.cpp.o" "gcc" "CMakeFiles/core.dir/src/screen/keyboard.cpp.o.d"
  "/work/wt/platform/src/screen/main_window.cpp" "CMakeFiles/core.dir/src/screen/main_window.cpp.o" "gcc" "CMakeFiles/core.dir/src/screen/main_window.cpp.o.d"
  "/work/wt/platform/src/screen/menu_engine.cpp" "CMakeFiles/core.dir/src/screen/menu_engine.cpp.o" "gcc" "CMakeFiles/core.dir/src/screen/menu_engine.cpp.o.d"
  "/work/wt/platform/src/shell/program.cpp" "CMakeFiles/core.dir/src/shell/program.cpp.o" "gcc" "CMakeFiles/core.dir/src/shell/program.cpp.o.d"
  "/work/wt/platform/src/state/bolts.cpp" "CMakeFiles/core.dir/src/state/bolts.cpp.o" "gcc" "CMakeFiles/core.dir/src/state/bolts.cpp.o.d"
  "/work/wt/platform/src/state/forces.cpp" "CMakeFiles/core.dir/src/state/forces.cpp.o" "gcc" "CMakeFiles/core.dir/src/state/forces.cpp.o.d"
  "/work/wt/platform/src/state/girder.cpp" "CMakeFiles/core.dir/src/state/girder.cpp.o" "gcc" "CMakeFiles/core.dir/src/state/girder.cpp.o.d"
  "/work/wt/platform/src/state/lap.cpp" "CMakeFiles/core.dir/src/state/lap.cpp.o" "gcc" "CMakeFiles/core.dir/src/state/lap.cpp.o.d"
  "/work/wt/platform/src/state/menus.cpp" "CMakeFiles/core.dir/src/state/menus.cpp.o" "gcc" "CMakeFiles/core.dir/src/state/menus.cpp.o.d"
  "/work/wt/platform/src/state/report.cpp" "CMakeFiles/core.dir/src/state/report.cpp.o" "gcc" "CMakeFiles/core.dir/src/state/report.cpp.o.d"
  "/work/wt/platform/src/state/screen_vars.cpp" "CMakeFiles/core.dir/src/state/screen_vars.cpp.o" "gcc" "CMakeFiles/core.dir/src/state/screen_vars.cpp.o.d"
  "/work/wt/platform/src/state/sections.cpp" "CMakeFiles/core.dir/src/state/sections.cpp.o" "gcc" "CMakeFiles/core.dir/src/state/sections.cpp.o.d"
  "/work/wt/platform/src/state/statics.cpp" "CMakeFiles/core.dir/src/state/statics.cpp.o" "gcc" "CMakeFiles/core.dir/src/state/statics.cpp.o.d"
  "/work/wt/platform/src/state/steel.cpp" "CMakeFiles/core.dir/src/state/steel.cpp.o" "gcc" "CMakeFiles/core.dir/src/state/steel.cpp.o.d"
  "/work/wt/platform/src/state/welds.cpp" "CMakeFiles/core.dir/src/state/welds.cpp.o" "gcc" "CMakeFiles/core.dir/src/state/welds.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/platform/build-rel/CMakeFiles/platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
