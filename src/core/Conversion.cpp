/*
 * Hands gathered text to the sink, encoding it only when its Shift_JIS bytes would differ from the
 * text itself.
 */
#include "core/Conversion.h"

#include "core/ShiftJis.h"

namespace servoloom {

void SjisTextWriter::Flush() {
    if (mText.empty()) return;
    mWrote = true;
    if (EncodesAsItselfInSjis(mText)) {
        mSink.Write(mText);
    } else {
        mEncoded.clear();
        AppendUtf8AsSjis(mText, mEncoded);
        mSink.Write(mEncoded);
    }
    mText.clear();
}

}  // namespace servoloom
