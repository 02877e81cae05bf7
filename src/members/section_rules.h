// Two rules of the built-up sections whose text on the form, limits and check must
// agree: the lower limit of b of a welded box and the fraction of the T-rib rule.
#pragma once

// The flanges of a welded box may stand out at most 9 tf beyond the webs on each side:
// b >= bf - 18 tf. The upper limit is b <= bf + 2 tw.
constexpr double kBoxOutstandFactor = 18;
inline constexpr const char* kBoxRuleText = "h>2tf  bf>2tw b>2tw bf+2tw>=b>=bf-18tf";

// A T-rib cut from the base I is between h/5 and h - h/5 high, unless 2 (tf + r) is the
// larger lower limit.
constexpr int kRibFraction = 5;
inline constexpr const char* kRibProportionalRuleText = "hprof/5<= b <=4hprof/5";
inline constexpr const char* kRibRootRuleText = "2(tf+r)<= b <=hprof-2(tf+r)";
