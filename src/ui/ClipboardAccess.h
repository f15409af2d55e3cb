#pragma once

// The clipboard as the SimROBOT conversions use it: input of the clip
// conversion, output of the clip writer.

#include <string>

namespace servoloom {

class ClipboardAccess {
public:
    virtual ~ClipboardAccess() = default;
    virtual bool HasText() const = 0;
    // UTF-8.
    virtual std::string Text() const = 0;
    // Replaces the clipboard's contents.
    virtual void SetText(const std::string& utf8) = 0;
};

}  // namespace servoloom
