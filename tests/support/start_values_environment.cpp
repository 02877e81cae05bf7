// Gives the program-wide variables their start values once before any test runs, as the
// program's start does, for the tests that use no fixture of their own.
#include <gtest/gtest.h>

#include "state/start_values.h"

namespace {

class StartValuesEnvironment : public testing::Environment {
 public:
  void SetUp() override { SetStartValues(); }
};

const testing::Environment* const kStartValues = testing::AddGlobalTestEnvironment(new StartValuesEnvironment);

}  // namespace
