// Tests that need a tool outside the program (Xvfb, xdotool, the CUPS PDF printer) skip
// themselves when it is missing; in CI, where .ci/run sets VELMIRA_CI=1, they fail
// instead, so that a missing package cannot pass for a green run.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

inline bool RunningInCi() {
  const char* v = std::getenv("VELMIRA_CI");
  return v && std::string(v) == "1";
}

// Ends the test for want of a tool: a failure in CI, else a skip. Use where GTEST_SKIP
// may be used (in the test body or SetUp).
#define SKIP_FOR_MISSING_TOOL(why)                                        \
  do {                                                                    \
    if (RunningInCi()) GTEST_FAIL() << (why) << " (required in CI)";     \
    GTEST_SKIP() << (why);                                                \
  } while (0)
