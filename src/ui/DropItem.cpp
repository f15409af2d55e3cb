#include "ui/DropItem.h"

#include "core/Platform.h"
#include "core/Text.h"
#include "core/PathText.h"

namespace servoloom {

namespace {
bool HasExtension(const std::filesystem::path& file, FileType type) {
    return EqualsNoCase(PathToUtf8(file.extension()), InfoOf(type).extension);
}
}  // namespace

bool AcceptsDroppedFile(const std::filesystem::path& file, bool isFolder, ConvType kind) {
    if (isFolder || HasExtension(file, FileType::RoboScript)) return true;
    const bool readsSimRobot = kind == ConvType::SimRobotToRoboBasicClip || kind == ConvType::SimRobotToRoboBasic;
    return readsSimRobot && HasExtension(file, FileType::SimRobot);
}

}  // namespace servoloom
