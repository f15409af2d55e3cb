#pragma once

// Line ends made CR LF while text is written a piece at a time.

#include "core/Text.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace servoloom {

// Every CR LF, lone CR and lone LF as CR LF, as NormalizeLineEnds gives it
// for the pieces joined: a CR that ends one piece and a LF that starts the
// next are one line end.
class CrLfLineEnds {
public:
    void Append(std::string_view piece, std::string& out) {
        std::size_t pos = 0;
        while (pos < piece.size()) {
            const std::size_t end = std::min(piece.find_first_of("\r\n", pos), piece.size());
            if (end > pos) {
                out.append(piece.substr(pos, end - pos));
                mAfterCr = false;
            }
            if (end == piece.size()) break;
            if (piece[end] == '\r') {
                out.append(kCRLF);
                mAfterCr = true;
            } else {
                if (!mAfterCr) out.append(kCRLF);
                mAfterCr = false;
            }
            pos = end + 1;
        }
    }

private:
    bool mAfterCr = false;
};

}  // namespace servoloom
