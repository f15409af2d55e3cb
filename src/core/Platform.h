#pragma once

// What the conversion core needs from a user interface: the system beep, a
// modal message box and a save chooser. The desktop program implements it
// with its toolkit, the command-line program on standard error, and tests
// record the calls. The core never depends on a toolkit.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace servoloom {

// The four file types the program knows; choosers are filtered by them.
enum class FileType { Text, RoboScript, RoboBasic, SimRobot };

struct FileTypeInfo {
    FileType type;
    std::string_view name;       // how the program refers to the type
    std::string_view extension;  // with its dot; empty for plain text
};

const FileTypeInfo& InfoOf(FileType type);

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
