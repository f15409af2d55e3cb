#pragma once

// What the window's and the command line's old conversion paths need from a
// user interface: the system beep, a modal message box and a save chooser.
// The conversions themselves no longer use it; it goes once the front ends
// run their conversions through the job. The desktop program implements it
// with its toolkit, the command-line program on standard error, and tests
// record the calls. The core never depends on a toolkit.

#include "core/KindTable.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace servoloom {

class Platform {
public:
    virtual ~Platform() = default;
    virtual void Beep() = 0;
    // A modal message box; returns when the user has dismissed it.
    virtual void ShowMessage(const std::string& utf8Text) = 0;
    // A save chooser for `type` proposing `proposedName`; nothing when the
    // user cancels.
    virtual std::optional<std::filesystem::path> ChooseSaveFile(FileType type, const std::string& proposedName) = 0;
};

// A platform that does nothing and cancels every chooser.
class SilentPlatform : public Platform {
public:
    void Beep() override {}
    void ShowMessage(const std::string&) override {}
    std::optional<std::filesystem::path> ChooseSaveFile(FileType, const std::string&) override { return std::nullopt; }
};

// The platform the core reports to; a SilentPlatform until one is installed.
Platform& CurrentPlatform();

// Installs a platform for the lifetime of the guard and restores the
// previous one afterwards.
class ScopedPlatform {
public:
    explicit ScopedPlatform(Platform& platform);
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;
    ~ScopedPlatform();

private:
    Platform* mPrevious;
};

}  // namespace servoloom
