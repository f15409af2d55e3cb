#include "cli/Commands.h"

#include "cli/ExportCommand.h"
#include "cli/MotionCommands.h"
#ifdef SERVOLOOM_WITH_PLOT
#include "cli/PlotCommand.h"
#endif

namespace servoloom::cli {

// Each command family appends its rows here (see Commands.h).
std::vector<CommandRow> ExtraCommands() {
    std::vector<CommandRow> rows = MotionCommandRows();
    rows.push_back(ExportCommand());
#ifdef SERVOLOOM_WITH_PLOT
    for (CommandRow& row : PlotCommands()) rows.push_back(std::move(row));
#endif
    return rows;
}

}  // namespace servoloom::cli
