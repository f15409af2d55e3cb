#include "cli/CliContext.h"

namespace servoloom::cli {

bool ConvertSimRobotInput(const CliContext& context, const std::string& input) {
    context.Error(input, std::string("conversion kind ") + KindName(context.request.kind) +
                             " is not available in this build yet");
    return false;
}

}  // namespace servoloom::cli
