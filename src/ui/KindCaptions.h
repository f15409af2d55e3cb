#pragma once

// The window's wording for each conversion kind, found by the kind table's
// caption id: the radio button's caption and its help tag, as source texts
// for the translations.

#include <string_view>

namespace servoloom {

struct KindCaption {
    std::string_view caption;
    const char* helpTag;  // null when the radio button has none
};

// The wording of the kind with `captionId`; its id itself when unknown, so
// that a new kind shows up before its wording is written.
KindCaption CaptionOf(std::string_view captionId);

}  // namespace servoloom
