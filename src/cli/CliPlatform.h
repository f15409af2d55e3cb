#pragma once

// The command line's face of the user-interface calls: messages go to
// standard error, the beep is silent, and the save chooser answers with the
// file the command line named, so nothing ever prompts.

#include "core/Platform.h"

#include <ostream>

namespace servoloom::cli {

class CliPlatform : public Platform {
public:
    explicit CliPlatform(std::ostream& err) : mErr(err) {}

    void Beep() override {}
    void ShowMessage(const std::string& utf8Text) override;
    std::optional<std::filesystem::path> ChooseSaveFile(FileType type, const std::string& proposedName) override;

    // What the next save chooser answers; nothing cancels it.
    void SetSaveAnswer(std::optional<std::filesystem::path> answer) { mSaveAnswer = std::move(answer); }
    // Messages shown since the last call.
    int TakeMessageCount();

private:
    std::ostream& mErr;
    std::optional<std::filesystem::path> mSaveAnswer;
    int mMessages = 0;
};

}  // namespace servoloom::cli
