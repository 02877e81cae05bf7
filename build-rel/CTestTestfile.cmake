# CMake generated Testfile for 
# Source directory: /work/wt/platform
# Build directory: /work/wt/platform/build-rel
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/platform/build-rel/vel-mira-tests[1]_include.cmake")
