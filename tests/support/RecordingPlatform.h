#pragma once

// A platform that records what the core asked of the user interface and
// answers save choosers from a prepared queue.

#include "core/Platform.h"

#include <deque>
#include <string>
#include <vector>

namespace servoloom {

class RecordingPlatform : public Platform {
public:
    void Beep() override { ++beeps; }
    void ShowMessage(const std::string& utf8Text) override { messages.push_back(utf8Text); }
    std::optional<std::filesystem::path> ChooseSaveFile(FileType type, const std::string& proposedName) override {
        saveRequests.push_back({type, proposedName});
        if (saveAnswers.empty()) return std::nullopt;
        auto answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }

    struct SaveRequest {
        FileType type;
        std::string proposedName;
    };

    int beeps = 0;
    std::vector<std::string> messages;
    std::vector<SaveRequest> saveRequests;
    std::deque<std::optional<std::filesystem::path>> saveAnswers;
};

}  // namespace servoloom
