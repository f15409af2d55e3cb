#pragma once

// Kind 3 with the size of the blocks its clip is read in: the kind table's
// conversion reads kClipBlockBytes at a time; any size gives the same bytes.

#include "core/Conversion.h"

#include <cstddef>

namespace servoloom {

ConversionResult ConvertRoboBasicClipToSimRobotInBlocks(const ConversionInput& input, const ConvOptions& options,
                                                        std::size_t blockBytes, OutputSink& sink);

}  // namespace servoloom
