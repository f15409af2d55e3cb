#pragma once

// How the drivers tell the user what happened: the system beep and a modal
// message box, in the language in force. The desktop program shows its
// toolkit's message box; tests record the texts.

#include <QString>

namespace servoloom {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void Beep() = 0;
    // Returns when the user has dismissed the box.
    virtual void ShowMessage(const QString& text) = 0;
};

}  // namespace servoloom
