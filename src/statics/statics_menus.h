// The menu texts of the statics tool, put into the shared menu tables.
//
//   SetMemberKindMenu    "** RODZAJ PRETA **": new beam, new cantilever, results, correct, leave
//   SetLoadMenu          "* RODZAJ OBC. *": the visible entries of the load menu
//   SetResultsMenu       "* RODZAJ WYNIKÓW *"
//   SetTextOutputMenu    the blocks of the text output, without title
#pragma once
#include "state/types.h"
#include "statics/statics_work.h"

// The entries of the load menu in their fixed order; LoadMenuMap holds them.
enum TLoadMenuEntry : byte { kLoadForce = 1, kLoadMoment, kLoadPartial, kLoadUniform, kLoadTrapezoid, kLoadResults,
                             kLoadLeave, kLoadHidden = 10 };

void SetMemberKindMenu();
// Items 1..VisibleItems from LoadMenuMap.
void SetLoadMenu(const TStaticsWork& work);
void SetResultsMenu();
void SetTextOutputMenu();
