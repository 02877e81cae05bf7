# CMake generated Testfile for 
# Source directory: /work/wt/platform
# Build directory: /work/wt/platform/build-rel
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/platform/build-rel/vel-mira-tests[1]_include.cmake")
add_test([=[section_library_matches_tables]=] "/root/.pyenv/shims/python3" "/work/wt/platform/tools/make_section_library.py" "--check")
set_tests_properties([=[section_library_matches_tables]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/wt/platform/CMakeLists.txt;80;add_test;/work/wt/platform/CMakeLists.txt;0;")
