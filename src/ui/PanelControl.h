#pragma once

// The main window's controls whose state the settings panel keeps. Members
// of a control set (TypeRB, MotorDC, rcb) have consecutive ids, index 0
// first, so a member is its set's first id plus its index. The kind buttons
// come last and are open-ended: there is one for each row of the kind table,
// however many rows there are, and no index reaches another control.

#include <optional>

namespace servoloom {

enum class PanelControl : int {
    ConvSetGB,
    MotorCV,
    FileConvPB,
    FolderConvPB,
    ClipConvPB,
    SpeedCB,
    SpeedST,
    SpeedMX,
    SpeedEF,
    SpeedAS,
    MotorCB,
    MotorST,
    MotorPM,
    MoveGroupType,
    DelayCB,
    DelayST,
    DelayEF,
    DelayBY,
    MotorDC0,
    MotorDC1,
    Rcb0,
    Rcb23 = Rcb0 + 23,
    TypeRB0,  // kind 0's button; kind n's is TypeRB0 + n
};

// The controls before the kind buttons.
inline constexpr int kFixedControlCount = static_cast<int>(PanelControl::TypeRB0);

constexpr PanelControl TypeRB(int index) {
    return static_cast<PanelControl>(static_cast<int>(PanelControl::TypeRB0) + index);
}
constexpr PanelControl Rcb(int index) {
    return static_cast<PanelControl>(static_cast<int>(PanelControl::Rcb0) + index);
}
constexpr PanelControl MotorDC(int index) {
    return static_cast<PanelControl>(static_cast<int>(PanelControl::MotorDC0) + index);
}

constexpr bool IsTypeRB(PanelControl c) { return c >= PanelControl::TypeRB0; }
// The kind a kind button chooses.
constexpr int TypeIndex(PanelControl c) { return static_cast<int>(c) - static_cast<int>(PanelControl::TypeRB0); }
constexpr bool IsRcb(PanelControl c) { return c >= PanelControl::Rcb0 && c <= PanelControl::Rcb23; }

// The container a control sits in; nothing for controls of the window itself.
std::optional<PanelControl> ContainerOf(PanelControl control);

}  // namespace servoloom
