/*
 * Builds the benchmark cases for three conversions to or from SimROBOT, pairing each kind with the
 * format of input it reads and its own default options, so a case runs with the kind's defaults.
 */
#include "ConversionCase.h"

#include "kinds/Kinds.h"

namespace servoloom::bench {

std::vector<ConversionCase> SimRobotCases() {
    using enum ConvType;
    return {
        KindCase("kind3", "3 clip -> SimROBOT", InputFormat::RoboBasicClip, RoboBasicClipToSimRobot,
                 DefaultOptionsFor(RoboBasicClipToSimRobot)),
        KindCase("kind4", "4 SimROBOT -> clip", InputFormat::SimRobot, SimRobotToRoboBasicClip,
                 DefaultOptionsFor(SimRobotToRoboBasicClip)),
        KindCase("kind5", "5 SimROBOT -> roboBASIC", InputFormat::SimRobot, SimRobotToRoboBasic,
                 DefaultOptionsFor(SimRobotToRoboBasic)),
    };
}

}  // namespace servoloom::bench
