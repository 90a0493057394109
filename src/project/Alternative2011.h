#pragma once

// An alternative checked by the method of JTG D40-2011: its inputs kept by
// the checker's keys, read into that edition's inputs, and its row of the
// comparison from that edition's own engine.

#include "jtg2011/DesignInput.h"
#include "project/Project.h"
#include "project/ProjectComparison.h"

namespace korvane {

// The 2011 inputs the alternative holds; a key it lacks keeps the checker's
// starting value, as `--edition 2011 --set` does.
jtg2011::DesignInput alternativeInput2011(const ProjectAlternative& alternative);
// Every 2011 input under its key, and the edition 2011.
void setAlternativeInput2011(ProjectAlternative& alternative, const jtg2011::DesignInput& input);

// The cells that follow from a 2011 alternative alone: its check and the
// design over its range. Bx and its source are "—": 2011 reads no Bx.
ComparisonRow checkedRow2011(const ProjectAlternative& alternative);

}  // namespace korvane
