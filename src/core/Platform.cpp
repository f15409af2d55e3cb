/*
 * Keeps the current platform in one unlocked global that guards swap and restore, so nested guards
 * must end in reverse order.
 */
#include "core/Platform.h"

namespace servoloom {

namespace {
SilentPlatform gSilent;
Platform* gCurrent = &gSilent;

}  // namespace

Platform& CurrentPlatform() { return *gCurrent; }

ScopedPlatform::ScopedPlatform(Platform& platform) : mPrevious(gCurrent) { gCurrent = &platform; }

ScopedPlatform::~ScopedPlatform() { gCurrent = mPrevious; }

}  // namespace servoloom
