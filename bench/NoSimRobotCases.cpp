// Built when the SimROBOT conversions are not part of the core.

#include "ConversionCase.h"

namespace servoloom::bench {

std::vector<ConversionCase> SimRobotCases() { return {}; }

}  // namespace servoloom::bench
