// Every row of the shipped section library, picked through its opener and built into
// its section model: the file reads, and the model's properties and parts make sense.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../screen/screen_fixture.h"
#include "members/section_library.h"
#include "section_samples.h"
#include "state/report.h"

class ShippedLibraryTest : public ScreenTest {};

TEST_F(ShippedLibraryTest, EveryRowBuildsASensibleModel) {
  ProgramDir = std::string(VELMIRA_SOURCE_DIR) + "/data/";
  for (byte type = 1; type <= 12; ++type) {
    // Pick row 1 (from the start row 5), then each next row in turn.
    std::string script = "key Up 4\nkey Enter\n";
    for (int i = 0; i < 52; ++i) script += "key Down\nkey Enter\n";
    Start(script);
    int visited = 0;
    for (byte row = 1;; ++row) {
      LoadElementSection(1);
      WorkSection.Type = type;
      WorkSection.WalRow = row == 1 ? 5 : byte(row - 1);
      PickRolledSection(type);
      ASSERT_EQ(InputStatus, 0) << "type " << int(type) << " row " << int(row);
      if (WorkSection.WalRow != row) break;  // the last row was taken already
      ++visited;
      std::string what = "type " + std::to_string(type) + " " + WorkSection.Name;
      BuildRolledModel(type);
      const TWorkSection& w = WorkSection;
      EXPECT_GT(w.H, 0) << what;
      EXPECT_GT(w.Bf, 0) << what;
      EXPECT_GT(w.A, 0) << what;
      EXPECT_GT(w.Jx, 0) << what;
      EXPECT_GT(w.Jy, 0) << what;
      EXPECT_GT(w.Tmax, 0) << what;
      EXPECT_GE(w.FlangeSlope, 0) << what;
      if (type != 12) {
        EXPECT_GT(w.Wx1, 0) << what;
        EXPECT_GT(w.Wy, 0) << what;
      }
      for (int i = 1; i <= w.PartCount; ++i) EXPECT_GT(w.Parts[i][PartLength], 0) << what << " part " << i;
      // The area lies between the thin-walled parts' sum and the bounding box.
      double thin = 0;
      for (int i = 1; i <= w.PartCount; ++i) thin += w.Parts[i][PartLength] * w.Parts[i][PartT];
      EXPECT_GT(w.A, 0.9 * thin) << what;
      EXPECT_LT(w.A, w.H * w.Bf) << what;
      EXPECT_LE(int(w.Name.size()), 20) << what;
    }
    std::ifstream file(WalFile.Name);
    int count = 0;
    file >> count;
    EXPECT_EQ(visited, count) << WalFile.Name;
  }
}
