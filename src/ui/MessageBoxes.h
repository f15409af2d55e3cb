#pragma once

// How the drivers tell the user what happened: the system beep and a modal
// message box, in the language in force. The desktop program shows its
// toolkit's message box; tests record the texts.

#include <QString>

namespace servoloom {

class MessageBoxes {
public:
    // What a box tells: how it went, or that something could not be done
    // (shown with the warning icon).
    enum class MessageKind { Information, Failure };

    virtual ~MessageBoxes() = default;
    virtual void Beep() = 0;
    // Each returns when the user has dismissed the box.
    void ShowMessage(const QString& text) { Show(text, MessageKind::Information); }
    void ShowFailure(const QString& text) { Show(text, MessageKind::Failure); }

protected:
    virtual void Show(const QString& text, MessageKind kind) = 0;
};

}  // namespace servoloom
