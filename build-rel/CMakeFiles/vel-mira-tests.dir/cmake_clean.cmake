file(REMOVE_RECURSE
  "CMakeFiles/vel-mira-tests.dir/tests/platform/canvas_test.cpp.o"
  "CMakeFiles/vel-mira-tests.dir/tests/platform/canvas_test.cpp.o.d"
  "CMakeFiles/vel-mira-tests.dir/tests/platform/headless_test.cpp.o"
  "CMakeFiles/vel-mira-tests.dir/tests/platform/headless_test.cpp.o.d"
  "CMakeFiles/vel-mira-tests.dir/tests/platform/image_files_test.cpp.o"
  "CMakeFiles/vel-mira-tests.dir/tests/platform/image_files_test.cpp.o.d"
  "CMakeFiles/vel-mira-tests.dir/tests/platform/runner_test.cpp.o"
  "CMakeFiles/vel-mira-tests.dir/tests/platform/runner_test.cpp.o.d"
  "CMakeFiles/vel-mira-tests.dir/tests/platform/text_encoding_test.cpp.o"
  "CMakeFiles/vel-mira-tests.dir/tests/platform/text_encoding_test.cpp.o.d"
  "CMakeFiles/vel-mira-tests.dir/tests/platform/text_model_test.cpp.o"
  "CMakeFiles/vel-mira-tests.dir/tests/platform/text_model_test.cpp.o.d"
  "CMakeFiles/vel-mira-tests.dir/tests/screen/drawing_kit_test.cpp.o"
  "CMakeFiles/vel-mira-tests.dir/tests/screen/drawing_kit_test.cpp.o.d"
  "CMakeFiles/vel-mira-tests.dir/tests/screen/graphics_test.cpp.o"
  "CMakeFiles/vel-mira-tests.dir/tests/screen/graphics_test.cpp.o.d"
  "CMakeFiles/vel-mira-tests.dir/tests/screen/key_queue_test.cpp.o"
  "CMakeFiles/vel-mira-tests.dir/tests/screen/key_queue_test.cpp.o.d"
  "CMakeFiles/vel-mira-tests.dir/tests/screen/menu_engine_test.cpp.o"
  "CMakeFiles/vel-mira-tests.dir/tests/screen/menu_engine_test.cpp.o.d"
  "CMakeFiles/vel-mira-tests.dir/tests/support/scenario.cpp.o"
  "CMakeFiles/vel-mira-tests.dir/tests/support/scenario.cpp.o.d"
  "vel-mira-tests"
  "vel-mira-tests.pdb"
  "vel-mira-tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vel-mira-tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
