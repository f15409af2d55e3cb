#pragma once

// servoloom-cli plot FILE -o OUT.svg|OUT.png: a motion's curves as a
// picture, drawn by the motion view's painter without a display.

#include "cli/Commands.h"

#include <vector>

namespace servoloom::cli {

std::vector<CommandRow> PlotCommands();

}  // namespace servoloom::cli
