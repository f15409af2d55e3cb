#pragma once

// Every control of the main window in the order the window creates them:
// name, kind, container, place and size in window coordinates, and text
// style. Captions and initial values that the settings panel manages come
// from the panel; the rest is here.

#include "ui/PanelControl.h"

#include <optional>
#include <string>
#include <vector>

namespace servoloom {

enum class ControlKind {
    GroupBox,
    ImageArea,
    PushButton,
    CheckBox,
    RadioButton,
    Label,
    TextField,
    PopupMenu,
    ProgressBar,
    VerticalSeparator,
    HorizontalSeparator,
};

enum class ControlContainer { Window, ConvSetGB, MotorCV };

enum class TextAlign { Left, Right };

struct ControlLayout {
    std::string name;  // the widget's object name; set members end in their index
    ControlKind kind = ControlKind::Label;
    ControlContainer in = ControlContainer::Window;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // One point per pixel, as the layout was drawn; 0 is the platform's
    // default size.
    int fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    bool wordWrap = false;
    std::optional<PanelControl> control;  // the panel state it shows, if any
    // Source texts, shown through the window's translations.
    std::string caption;                  // for controls the panel does not manage
    std::vector<std::string> entries;     // pop-up menus
    std::string helpTag;
};

// Built from the kind table the first time it is asked for.
const std::vector<ControlLayout>& Window1Layout();
// The height of the controls' coordinate space (670 wide); taller when the
// kind table has more than the seven built-in kinds.
int ContentHeight();

// Where a container's own coordinates start, in window coordinates.
int ContainerLeft(ControlContainer container);
int ContainerTop(ControlContainer container);

}  // namespace servoloom
