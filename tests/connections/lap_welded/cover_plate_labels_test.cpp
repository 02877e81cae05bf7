// The names and dimensions of the plate-size sketch that the welded and the bolted cover
// plates share: at the smallest and the largest sections of the library, for one or two
// web plates, without, with narrow and with wide flange plates, no label stands on a
// plate or on element I.
#include <cmath>
#include <string>
#include <vector>

#include "calculations/calc_fixture.h"
#include "connections/lap_welded/cover_plate_input.h"
#include "state/codes.h"

namespace {

using CoverPlateLabelsTest = CalcTest;

int Round(double v) { return int(std::lround(v)); }

TEST_F(CoverPlateLabelsTest, LabelsStandClearOfThePlatesAndTheSection) {
  struct Section {
    const char* name;
    void (*put)();
  } sections[] = {
      {"IPE 80", [] { PutRolled(1, kSecIPE, {8, 4.6, 0.38, 0.52, 0.5, 0, 7.6, 80.1, 8.49}); }},
      {"IPE 300", [] { PutSampleRolled(1, 2); }},
      {"HEB 1000", [] { PutRolled(1, kSecHEB, {100, 30, 1.9, 3.6, 3, 0, 400, 645000, 16300}); }},
      {"UPN 200", [] { PutSampleRolled(1, 5); }},
  };
  for (const Section& sec : sections)
    for (byte kind : {1, 2})
      for (int flanges : {0, 1, 2}) {  // none, narrow, wide
        sec.put();
        // A single plate on the back of a channel may be as high as the channel.
        const bool fullHeight = kind == 1 && ElementSectionTypes[1] == kSecChannel;
        SCOPED_TRACE(testing::Message() << sec.name << " kind " << int(kind) << " flanges " << flanges);
        // The sketch sizes of the plate-size screens, at double size.
        const double s = SecDrawScale[1], tw = SecTw[1], bf = SecBf[1], tf = SecTf[1];
        const int w = Round(s * tw), tfp = Round(s * tf);
        int p = Round(1.5 * s * tw);
        if (2 * p < 3 * w) ++p;
        const int off = ElementSectionTypes[1] == kSecChannel ? Round((bf / 2 - tw / 2) * s) : 0;
        const int hw = Round(s * (fullHeight ? SecH[1] : SecH[1] - 2 * tf - 2 * SecR[1]) / 2) - 2;
        const int hf = flanges == 0 ? 0 : Round(s * bf / 2) + (flanges == 1 ? -tfp : tfp);
        ClearWorkArea();
        DrawCoverPlate(15, 200, 220, 2.0, 2 * hw, 2 * hf, 2 * off, 2 * w, 2 * p, 2 * tfp, kind);
        std::vector<bool> drawn(640 * 480);
        for (int y = 40; y <= 460; ++y)
          for (int x = 6; x <= 437; ++x) drawn[y * 640 + x] = Px(x, y) != BackgroundColor;
        ClearWorkArea();
        DrawCoverPlate(15, 200, 220, 2.0, 2 * hw, 2 * hf, 2 * off, 2 * w, 2 * p, 2 * tfp, kind);
        DrawCoverPlateLabels(15, 200, 220, 2.0, 2 * hw, 2 * hf, 2 * off, 2 * w, 2 * p, 2 * tfp, kind, true);
        for (const plat::TextRun& run : Screen().Texts().Runs()) {
          if (run.x < 6 || run.x > 437 || run.y < 40 || run.y > 460) continue;
          const int width = run.vertical ? 13 : 8 * int(run.text.size()), height = run.vertical ? 8 * int(run.text.size()) : 13;
          int on = 0;
          for (int y = run.y - 1; y <= run.y + height; ++y)
            for (int x = run.x - 1; x <= run.x + width; ++x) on += drawn[y * 640 + x];
          EXPECT_EQ(on, 0) << run.text << " at " << run.x << "," << run.y;
        }
        EXPECT_EQ(Screen().Texts().Contains("bwn"), true);
        EXPECT_EQ(Screen().Texts().Contains("twn"), true);
        EXPECT_EQ(Screen().Texts().Contains("bfn"), flanges != 0);
        EXPECT_EQ(Screen().Texts().Contains("tfn"), flanges != 0);
      }
}

}  // namespace
