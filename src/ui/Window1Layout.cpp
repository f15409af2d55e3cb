/*
 * Builds the table of the main window's controls once and answers where each container starts and
 * how tall the content is. Build assembles plain records through small helpers that fill in a
 * record or take one by value and hand back a changed copy. The coordinates are drawn for seven
 * kinds; when the kind table has more, a last pass moves the lower left half down. Containers are
 * looked up in the finished table, so their origins include that move. The kind table has to be
 * complete before the first request, because the layout is kept from then on.
 */
#include "ui/Window1Layout.h"

#include "kinds/Kinds.h"
#include "ui/KindCaptions.h"

#include <QtGlobal>

#include <array>

namespace servoloom {

namespace {

// In window coordinates, although the switches belong to MotorCV. Switch 5 at (395, 464) lies at
// (20, 454) inside that area, which starts at (375, 10).
struct SwitchPlace {
    int left;
    int top;
};

// Each switch sits on its servo in the robot figure: legs from the ankle
// up, arms from the shoulder down, the channels without a joint in a band
// under the figure.
constexpr std::array<SwitchPlace, 24> kSwitchPlaces{{
    {584, 356}, {584, 324}, {584, 255}, {584, 190}, {568, 155}, {395, 464},  // 0..5
    {558, 41},  {614, 72},  {593, 123}, {461, 413}, {461, 438}, {461, 464},  // 6..11
    {444, 41},  {383, 72},  {411, 123}, {527, 413}, {527, 438}, {527, 464},  // 12..17
    {420, 356}, {420, 324}, {420, 255}, {420, 190}, {444, 155}, {593, 464},  // 18..23
}};

// Fields that are not passed keep their defaults: no panel control, no texts, plain left-aligned
// lettering.
ControlLayout Make(std::string name, ControlKind kind, ControlContainer in, int left, int top, int width, int height,
                   int fontSize) {
    ControlLayout c;
    c.name = std::move(name);
    c.kind = kind;
    c.in = in;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.fontSize = fontSize;
    return c;
}

// The index must be 0 to 23. It picks the place, ends the object name and selects the panel
// control, so the three stay in step.
ControlLayout Switch(int index) {
    const SwitchPlace place = kSwitchPlaces[static_cast<std::size_t>(index)];
    ControlLayout c = Make("rcb" + std::to_string(index), ControlKind::CheckBox, ControlContainer::MotorCV, place.left,
                           place.top, 40, 20, 12);
    c.control = Rcb(index);
    return c;
}

// The kind column: one radio button per row of the kind table, top to
// bottom in kind order.
constexpr int kKindColumnTop = 27;
constexpr int kKindPitch = 25;
// The number of rows the fixed coordinates leave room for, not the size of the kind table. Seven
// rows of 25 from 27 end at 202, just above the settings group at 208.
constexpr int kBuiltInKinds = 7;
// The controls of the left half below the built-in kinds move down by what
// further kinds take.
constexpr int kBelowKindColumn = kKindColumnTop + kBuiltInKinds * kKindPitch;
// Controls that start left of this x can move with the kind column. The vertical separator starts
// exactly here and so keeps its place.
constexpr int kLeftHalfRight = 360;

// Nine kinds give (9 - 7) * 25 = 50 pixels. Seven or fewer give 0, so nothing moves up.
int ExtraKindHeight() {
    const int kinds = static_cast<int>(Kinds().size());
    return kinds > kBuiltInKinds ? (kinds - kBuiltInKinds) * kKindPitch : 0;
}

// The kind's help tag comes with its wording, found through the kind table.
ControlLayout Radio(int index) {
    // Row 6 lands at 27 + 6 * 25 = 177. The index must be a row of the kind table, as the help tag
    // is read through it.
    ControlLayout c = Make("TypeRB" + std::to_string(index), ControlKind::RadioButton, ControlContainer::Window, 17,
                           kKindColumnTop + index * kKindPitch, 300, 20, 12);
    c.control = TypeRB(index);
    // A kind may have no help tag. A std::string must not be assigned a null pointer, so the empty
    // default stays in that case.
    if (const char* tag = CaptionOf(Kinds()[static_cast<std::size_t>(index)].captionId).helpTag) c.helpTag = tag;
    return c;
}

ControlLayout Bound(ControlLayout c, PanelControl control) {
    c.control = control;
    return c;
}

// Sets all four style fields, so a caller that only wants the alignment still passes false for the
// other three.
ControlLayout Styled(ControlLayout c, bool bold, bool italic, bool underline, TextAlign align = TextAlign::Left) {
    c.bold = bold;
    c.italic = italic;
    c.underline = underline;
    c.align = align;
    return c;
}

ControlLayout Wrapped(ControlLayout c) {
    c.wordWrap = true;
    return c;
}

// The order of the pushes is the order of creation. Both containers come before the controls
// placed in them, and a new control has to keep to that. Switches and kinds are not in index
// order, so look entries up by name or control, not by position.
std::vector<ControlLayout> Build() {
    using K = ControlKind;
    using In = ControlContainer;
    using P = PanelControl;
    std::vector<ControlLayout> all;
    all.push_back(Bound(Make("ConvSetGB", K::GroupBox, In::Window, 10, 208, 340, 220, 0), P::ConvSetGB));
    all.push_back(Bound(Make("MotorCV", K::ImageArea, In::Window, 375, 10, 280, 480, 0), P::MotorCV));
    all.push_back(Bound(Make("FileConvPB", K::PushButton, In::Window, 132, 466, 100, 20, 10), P::FileConvPB));
    for (int i = 0; i <= 23; ++i) {
        if (i != 8) all.push_back(Switch(i));
    }
    all.push_back(Wrapped(Bound(Make("MotorDC0", K::Label, In::ConvSetGB, 50, 310, 290, 16, 12), P::MotorDC0)));
    all.push_back(Switch(8));
    all.push_back(Bound(Make("FolderConvPB", K::PushButton, In::Window, 242, 466, 100, 20, 10), P::FolderConvPB));
    all.push_back(Make("ProgressBar1", K::ProgressBar, In::Window, 20, 438, 321, 20, 0));
    all.push_back(Bound(Make("SpeedEF", K::TextField, In::ConvSetGB, 134, 260, 30, 22, 12), P::SpeedEF));
    all.push_back(Bound(Make("SpeedAS", K::Label, In::ConvSetGB, 169, 263, 52, 20, 12), P::SpeedAS));
    all.push_back(Radio(0));
    all.push_back(Radio(1));
    all.push_back(Bound(Make("SpeedCB", K::CheckBox, In::ConvSetGB, 28, 240, 20, 20, 12), P::SpeedCB));
    all.push_back(Bound(Make("MotorCB", K::CheckBox, In::ConvSetGB, 28, 290, 20, 20, 12), P::MotorCB));
    all.push_back(Radio(2));
    all.push_back(Radio(6));
    all.push_back(Make("Separator1", K::VerticalSeparator, In::Window, 360, 10, 7, 480, 0));
    all.push_back(Styled(Bound(Make("SpeedST", K::Label, In::ConvSetGB, 50, 243, 290, 20, 12), P::SpeedST), true, false,
                         true));
    all.push_back(Styled(Bound(Make("MotorST", K::Label, In::ConvSetGB, 50, 292, 290, 20, 12), P::MotorST), true, false,
                         true));
    all.push_back(Wrapped(Bound(Make("MotorDC1", K::Label, In::ConvSetGB, 50, 328, 290, 16, 12), P::MotorDC1)));
    all.push_back(Styled(Bound(Make("SpeedMX", K::Label, In::ConvSetGB, 60, 264, 70, 20, 12), P::SpeedMX), false,
                         false, false, TextAlign::Right));
    ControlLayout kinds = Styled(Make("StaticText2", K::Label, In::Window, 10, 10, 100, 20, 0), true, true, true);
    // QT_TRANSLATE_NOOP only marks the text for translation and yields it unchanged, so a table
    // built once can serve whichever language is in force.
    kinds.caption = QT_TRANSLATE_NOOP("servoloom::Window1", "変換の種類");
    all.push_back(kinds);
    ControlLayout presets = Bound(Make("MotorPM", K::PopupMenu, In::MotorCV, 379, 14, 20, 20, 0), P::MotorPM);
    // The small arrow has no caption of its own.
    presets.helpTag = QT_TRANSLATE_NOOP("servoloom::Window1", "モータの回転方向（DIR）の設定を選びます");
    presets.entries = {QT_TRANSLATE_NOOP("servoloom::Window1", "roboBASICデフォルトのDIR設定にする"), QT_TRANSLATE_NOOP("servoloom::Window1", "プログラミング・シミュレータのDIR設定にする")};
    all.push_back(presets);
    ControlLayout settings = Styled(Make("StaticText3", K::Label, In::ConvSetGB, 21, 220, 100, 20, 0), true, true, true);
    settings.caption = QT_TRANSLATE_NOOP("servoloom::Window1", "変換の設定");
    all.push_back(settings);
    all.push_back(Make("Separator4", K::HorizontalSeparator, In::MotorCV, 380, 405, 270, 4, 0));
    ControlLayout moveGroup =
        Bound(Make("MoveGroupType", K::PopupMenu, In::ConvSetGB, 50, 344, 132, 20, 12), P::MoveGroupType);
    moveGroup.entries = {"MOVE G24", "MOVE G6"};
    all.push_back(moveGroup);
    all.push_back(Bound(Make("DelayEF", K::TextField, In::ConvSetGB, 134, 397, 40, 22, 12), P::DelayEF));
    all.push_back(Bound(Make("DelayBY", K::Label, In::ConvSetGB, 179, 400, 116, 20, 12), P::DelayBY));
    all.push_back(Bound(Make("DelayCB", K::CheckBox, In::ConvSetGB, 28, 373, 20, 20, 12), P::DelayCB));
    all.push_back(Styled(Bound(Make("DelayST", K::Label, In::ConvSetGB, 50, 376, 290, 20, 12), P::DelayST), true, false,
                         true));
    all.push_back(Radio(3));
    all.push_back(Radio(4));
    all.push_back(Radio(5));
    all.push_back(Bound(Make("ClipConvPB", K::PushButton, In::Window, 20, 466, 100, 20, 10), P::ClipConvPB));

    // Kinds added after the built-in ones: further buttons under them, and
    // the settings, the progress bar and the buttons below those.
    const int extra = ExtraKindHeight();
    // Starts at row 7, since rows 0 to 6 are pushed above.
    for (int i = kBuiltInKinds; i < static_cast<int>(Kinds().size()); ++i) all.push_back(Radio(i));
    for (ControlLayout& c : all) {
        // Radio buttons are left out because Radio has already placed them by row: row 7 sits at
        // 202 and would pass the position test. With two extra kinds the settings group goes from
        // 208 to 258, while the heading at 10 and the robot's side stay.
        if (c.kind != K::RadioButton && c.left < kLeftHalfRight && c.top >= kBelowKindColumn) c.top += extra;
        // The separator grows instead of moving: with two extra kinds 480 becomes 530, in a
        // content height of 550.
        if (c.name == "Separator1") c.height += extra;
    }
    return all;
}

}  // namespace

const std::vector<ControlLayout>& Window1Layout() {
    // Build must not call this function or the container lookups, as that would re-enter the
    // initialisation of the static.
    static const std::vector<ControlLayout> kLayout = Build();
    return kLayout;
}

namespace {
// Whatever is not ConvSetGB is looked up as MotorCV, so the callers deal with Window first.
const ControlLayout& ContainerLayout(ControlContainer container) {
    const char* name = container == ControlContainer::ConvSetGB ? "ConvSetGB" : "MotorCV";
    for (const ControlLayout& c : Window1Layout()) {
        if (c.name == name) return c;
    }
    return Window1Layout().front();
}
}  // namespace

int ContentHeight() { return 500 + ExtraKindHeight(); }

int ContainerLeft(ControlContainer container) {
    return container == ControlContainer::Window ? 0 : ContainerLayout(container).left;
}

int ContainerTop(ControlContainer container) {
    return container == ControlContainer::Window ? 0 : ContainerLayout(container).top;
}

}  // namespace servoloom
