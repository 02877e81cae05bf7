
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/platform/src/platform/backend.cpp" "CMakeFiles/platform.dir/src/platform/backend.cpp.o" "gcc" "CMakeFiles/platform.dir/src/platform/backend.cpp.o.d"
  "/work/wt/platform/src/platform/canvas.cpp" "CMakeFiles/platform.dir/src/platform/canvas.cpp.o" "gcc" "CMakeFiles/platform.dir/src/platform/canvas.cpp.o.d"
  "/work/wt/platform/src/platform/clipboard.cpp" "CMakeFiles/platform.dir/src/platform/clipboard.cpp.o" "gcc" "CMakeFiles/platform.dir/src/platform/clipboard.cpp.o.d"
  "/work/wt/platform/src/platform/dialogs.cpp" "CMakeFiles/platform.dir/src/platform/dialogs.cpp.o" "gcc" "CMakeFiles/platform.dir/src/platform/dialogs.cpp.o.d"
  "/work/wt/platform/src/platform/fonts.cpp" "CMakeFiles/platform.dir/src/platform/fonts.cpp.o" "gcc" "CMakeFiles/platform.dir/src/platform/fonts.cpp.o.d"
  "/work/wt/platform/src/platform/headless/headless.cpp" "CMakeFiles/platform.dir/src/platform/headless/headless.cpp.o" "gcc" "CMakeFiles/platform.dir/src/platform/headless/headless.cpp.o.d"
  "/work/wt/platform/src/platform/headless/script.cpp" "CMakeFiles/platform.dir/src/platform/headless/script.cpp.o" "gcc" "CMakeFiles/platform.dir/src/platform/headless/script.cpp.o.d"
  "/work/wt/platform/src/platform/image_files.cpp" "CMakeFiles/platform.dir/src/platform/image_files.cpp.o" "gcc" "CMakeFiles/platform.dir/src/platform/image_files.cpp.o.d"
  "/work/wt/platform/src/platform/printer.cpp" "CMakeFiles/platform.dir/src/platform/printer.cpp.o" "gcc" "CMakeFiles/platform.dir/src/platform/printer.cpp.o.d"
  "/work/wt/platform/src/platform/text_encoding.cpp" "CMakeFiles/platform.dir/src/platform/text_encoding.cpp.o" "gcc" "CMakeFiles/platform.dir/src/platform/text_encoding.cpp.o.d"
  "/work/wt/platform/src/platform/text_model.cpp" "CMakeFiles/platform.dir/src/platform/text_model.cpp.o" "gcc" "CMakeFiles/platform.dir/src/platform/text_model.cpp.o.d"
  "/work/wt/platform/src/platform/window.cpp" "CMakeFiles/platform.dir/src/platform/window.cpp.o" "gcc" "CMakeFiles/platform.dir/src/platform/window.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
