#include "core/Platform.h"

#include <array>

namespace servoloom {

namespace {
SilentPlatform gSilent;
Platform* gCurrent = &gSilent;

constexpr std::array<FileTypeInfo, 4> kFileTypes{{
    {FileType::Text, "text", ""},
    {FileType::RoboScript, "roboscript", ".rsf"},
    {FileType::RoboBasic, "robobasic", ".bas"},
    {FileType::SimRobot, "simrobot", ".srm"},
}};
}  // namespace

const FileTypeInfo& InfoOf(FileType type) { return kFileTypes[static_cast<std::size_t>(type)]; }

Platform& CurrentPlatform() { return *gCurrent; }

ScopedPlatform::ScopedPlatform(Platform& platform) : mPrevious(gCurrent) { gCurrent = &platform; }

ScopedPlatform::~ScopedPlatform() { gCurrent = mPrevious; }

}  // namespace servoloom
