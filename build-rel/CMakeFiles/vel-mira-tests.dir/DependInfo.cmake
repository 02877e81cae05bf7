
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/platform/tests/platform/canvas_test.cpp" "CMakeFiles/vel-mira-tests.dir/tests/platform/canvas_test.cpp.o" "gcc" "CMakeFiles/vel-mira-tests.dir/tests/platform/canvas_test.cpp.o.d"
  "/work/wt/platform/tests/platform/headless_test.cpp" "CMakeFiles/vel-mira-tests.dir/tests/platform/headless_test.cpp.o" "gcc" "CMakeFiles/vel-mira-tests.dir/tests/platform/headless_test.cpp.o.d"
  "/work/wt/platform/tests/platform/image_files_test.cpp" "CMakeFiles/vel-mira-tests.dir/tests/platform/image_files_test.cpp.o" "gcc" "CMakeFiles/vel-mira-tests.dir/tests/platform/image_files_test.cpp.o.d"
  "/work/wt/platform/tests/platform/runner_test.cpp" "CMakeFiles/vel-mira-tests.dir/tests/platform/runner_test.cpp.o" "gcc" "CMakeFiles/vel-mira-tests.dir/tests/platform/runner_test.cpp.o.d"
  "/work/wt/platform/tests/platform/text_encoding_test.cpp" "CMakeFiles/vel-mira-tests.dir/tests/platform/text_encoding_test.cpp.o" "gcc" "CMakeFiles/vel-mira-tests.dir/tests/platform/text_encoding_test.cpp.o.d"
  "/work/wt/platform/tests/platform/text_model_test.cpp" "CMakeFiles/vel-mira-tests.dir/tests/platform/text_model_test.cpp.o" "gcc" "CMakeFiles/vel-mira-tests.dir/tests/platform/text_model_test.cpp.o.d"
  "/work/wt/platform/tests/screen/drawing_kit_test.cpp" "CMakeFiles/vel-mira-tests.dir/tests/screen/drawing_kit_test.cpp.o" "gcc" "CMakeFiles/vel-mira-tests.dir/tests/screen/drawing_kit_test.cpp.o.d"
  "/work/wt/platform/tests/screen/graphics_test.cpp" "CMakeFiles/vel-mira-tests.dir/tests/screen/graphics_test.cpp.o" "gcc" "CMakeFiles/vel-mira-tests.dir/tests/screen/graphics_test.cpp.o.d"
  "/work/wt/platform/tests/screen/key_queue_test.cpp" "CMakeFiles/vel-mira-tests.dir/tests/screen/key_queue_test.cpp.o" "gcc" "CMakeFiles/vel-mira-tests.dir/tests/screen/key_queue_test.cpp.o.d"
  "/work/wt/platform/tests/screen/menu_engine_test.cpp" "CMakeFiles/vel-mira-tests.dir/tests/screen/menu_engine_test.cpp.o" "gcc" "CMakeFiles/vel-mira-tests.dir/tests/screen/menu_engine_test.cpp.o.d"
  "/work/wt/platform/tests/support/scenario.cpp" "CMakeFiles/vel-mira-tests.dir/tests/support/scenario.cpp.o" "gcc" "CMakeFiles/vel-mira-tests.dir/tests/support/scenario.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/platform/build-rel/CMakeFiles/core.dir/DependInfo.cmake"
  "/work/wt/platform/build-rel/CMakeFiles/platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
