file(REMOVE_RECURSE
  "CMakeFiles/platform.dir/src/platform/backend.cpp.o"
  "CMakeFiles/platform.dir/src/platform/backend.cpp.o.d"
  "CMakeFiles/platform.dir/src/platform/canvas.cpp.o"
  "CMakeFiles/platform.dir/src/platform/canvas.cpp.o.d"
  "CMakeFiles/platform.dir/src/platform/clipboard.cpp.o"
  "CMakeFiles/platform.dir/src/platform/clipboard.cpp.o.d"
  "CMakeFiles/platform.dir/src/platform/dialogs.cpp.o"
  "CMakeFiles/platform.dir/src/platform/dialogs.cpp.o.d"
  "CMakeFiles/platform.dir/src/platform/fonts.cpp.o"
  "CMakeFiles/platform.dir/src/platform/fonts.cpp.o.d"
  "CMakeFiles/platform.dir/src/platform/headless/headless.cpp.o"
  "CMakeFiles/platform.dir/src/platform/headless/headless.cpp.o.d"
  "CMakeFiles/platform.dir/src/platform/headless/script.cpp.o"
  "CMakeFiles/platform.dir/src/platform/headless/script.cpp.o.d"
  "CMakeFiles/platform.dir/src/platform/image_files.cpp.o"
  "CMakeFiles/platform.dir/src/platform/image_files.cpp.o.d"
  "CMakeFiles/platform.dir/src/platform/printer.cpp.o"
  "CMakeFiles/platform.dir/src/platform/printer.cpp.o.d"
  "CMakeFiles/platform.dir/src/platform/text_encoding.cpp.o"
  "CMakeFiles/platform.dir/src/platform/text_encoding.cpp.o.d"
  "CMakeFiles/platform.dir/src/platform/text_model.cpp.o"
  "CMakeFiles/platform.dir/src/platform/text_model.cpp.o.d"
  "CMakeFiles/platform.dir/src/platform/window.cpp.o"
  "CMakeFiles/platform.dir/src/platform/window.cpp.o.d"
  "libplatform.a"
  "libplatform.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/platform.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
