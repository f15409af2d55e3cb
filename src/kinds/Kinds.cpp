#include "kinds/Kinds.h"

#include <vector>

namespace servoloom {

// Each built-in kind's row, defined in its folder beside its conversion.
const KindRow& Rs2PsKind();
const KindRow& Ps2RsKind();
const KindRow& Ps2BasKind();
const KindRow& Clip2SrmKind();
const KindRow& Srm2ClipKind();
const KindRow& Srm2BasKind();
const KindRow& ValuesKind();

namespace {

// The built-in rows in kind order, then any registered after them.
std::vector<KindRow>& KindList() {
    static std::vector<KindRow> rows{
        Rs2PsKind(), Ps2RsKind(), Ps2BasKind(), Clip2SrmKind(), Srm2ClipKind(), Srm2BasKind(), ValuesKind(),
    };
    return rows;
}

}  // namespace

std::span<const KindRow> Kinds() { return KindList(); }

void RegisterKind(const KindRow& row) { KindList().push_back(row); }

const KindRow& RowOf(ConvType kind) { return KindList()[static_cast<std::size_t>(kind)]; }

const KindRow* FindKind(std::string_view cliWordOrDigit) {
    for (const KindRow& row : KindList()) {
        if (cliWordOrDigit == row.cliWord) return &row;
        if (cliWordOrDigit.size() == 1 && cliWordOrDigit[0] == static_cast<char>('0' + row.number)) return &row;
    }
    return nullptr;
}

// A kind without options has none: its panel's switches are only shown.
std::optional<int> DefaultPresetFor(ConvType kind) {
    const KindRow& row = RowOf(kind);
    return row.takesOptions ? row.panel.preset : std::nullopt;
}

ConvOptions DefaultOptionsFor(ConvType kind) {
    ConvOptions options;
    if (const std::optional<int> preset = DefaultPresetFor(kind)) options.mDir = *MotorPreset(*preset);
    return options;
}

}  // namespace servoloom
