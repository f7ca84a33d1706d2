// The transponder update's plan as people and scripts read it: the window's preview and the
// command line's report are these texts, so both always say the same.
#pragma once
#include <string>

#include "import/TransponderUpdate.h"

namespace tpupdate {

// "11739 V 27500 3/4 S2"; terrestrial "474000 kHz 8 MHz channel 21".
std::string ValuesText(const TpValues& values, bool terrestrial);

// The heading of a target: "Satellite 2 "Hot Bird" at 13.0E, from "13.0E Hot Bird" (line 12, 25
// transponders)".
std::string TargetHeading(const TargetPlan& target);
// One target: its heading, then what is changed, added, gone and skipped.
std::string RenderTargetText(const Plan& plan, const TargetPlan& target);
// The totals line, and the line that says when there is nothing to do.
std::string RenderTotalsText(const Plan& plan);
// The whole plan: the source, every target, what the source lacks or left out, and the totals.
std::string RenderPlanText(const Plan& plan);
// The same as a JSON document.
std::string RenderPlanJson(const Plan& plan);

}  // namespace tpupdate
