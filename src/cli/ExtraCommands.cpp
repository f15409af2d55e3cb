#include "cli/Commands.h"

namespace servoloom::cli {

// Each command family appends its rows here (see Commands.h).
std::vector<CommandRow> ExtraCommands() {
    std::vector<CommandRow> rows;
    return rows;
}

}  // namespace servoloom::cli
