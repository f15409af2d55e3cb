/*
 * Writes messages to the error stream and counts them until the count is taken; a save answer
 * stays in force until replaced.
 */
#include "cli/CliPlatform.h"

namespace servoloom::cli {

void CliPlatform::ShowMessage(const std::string& utf8Text) {
    mErr << utf8Text << '\n';
    ++mMessages;
}

std::optional<std::filesystem::path> CliPlatform::ChooseSaveFile(FileType, const std::string&) { return mSaveAnswer; }

int CliPlatform::TakeMessageCount() {
    const int n = mMessages;
    mMessages = 0;
    return n;
}

}  // namespace servoloom::cli
