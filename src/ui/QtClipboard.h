#pragma once

// The system clipboard, through Qt.

#include "ui/ClipboardAccess.h"

namespace servoloom {

class QtClipboard : public ClipboardAccess {
public:
    bool HasText() const override;
    std::string Text() const override;
    void SetText(const std::string& utf8) override;
};

}  // namespace servoloom
