/*
 * Flattens a posed three-dimensional figure by dropping one axis and paints it as bars and rounded
 * shapes. Paint first fixes a Frame, the scale and the ground point, then maps the joints through
 * it and draws limbs and trunk from back to front, since painting order alone hides one part
 * behind another. Bars are computed in picture pixels, while trunk and front-view feet are drawn
 * in figure units on a scaled painter. Each helper that moves the painter restores it.
 */
#include "plot/RobotFigure.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace servoloom {

namespace {

// The drawing box in picture units: tall enough for arms straight up, wide
// enough for both arms straight out to the side (shoulder, upper arm,
// forearm and half a bar's width each way, as at the first frame of a
// script, where every servo is at 100).
constexpr double kFrontWidth = 2 * (54.0 + 64.0 + 58.0 + 8.0 + 6.0);
// Room for an arm held straight forward, and as much behind: 2 * (64 + 58 + 8) = 260, from upper
// arm, forearm and half a bar of 16.
constexpr double kSideWidth = 260.0;
constexpr double kBoxHeight = 470.0;
// Leaves 470 - 452 = 18 units under the feet, enough for the shadow, whose lower edge is 2 + 5 = 7
// units below the ground.
constexpr double kGround = 452.0;  // the ground line from the box's top

const QColor kStroke(75, 93, 120);
const QColor kStripe(147, 167, 193);
const QColor kGhost(234, 88, 12);

struct Frame {
    double scale;
    QPointF origin;  // where the ground point under the hips lands
};

// The tighter direction wins: a front view in 760 x 470 gets min(760 / 380, 470 / 470) = 1. A
// negative width or height gives 0 rather than a mirrored figure.
double Fit(const QRectF& area, FigureAngle view) {
    const double width = view == FigureAngle::Front ? kFrontWidth : kSideWidth;
    return std::max(0.0, std::min(area.width() / width, area.height() / kBoxHeight));
}

// The box centred in `area`: room left over is shared above and below, not
// all left above the head.
Frame FitInto(const QRectF& area, FigureAngle view, double scale) {
    if (scale <= 0.0) scale = Fit(area, view);
    const double boxBottom = area.center().y() + kBoxHeight * scale / 2;
    // For a fitted front view in an area of 380 x 470 at (0, 0) the scale is 1, the box ends at
    // 470 and the ground point is (190, 452).
    const QPointF center(area.center().x(), boxBottom - (kBoxHeight - kGround) * scale);
    return {scale, center};
}

// The front view drops depth and the side view drops x, so a limb pointing at the viewer gets
// shorter. Figure height grows upward but painter y downward, hence the minus.
QPointF Picture(const Frame& frame, const Point3& p, FigureAngle view) {
    const double across = view == FigureAngle::Front ? p.x : p.z;
    return frame.origin + QPointF(across * frame.scale, -p.y * frame.scale);
}

QLinearGradient Across(double width, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(0, -width / 2, 0, width / 2);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// A limb from `a` to `b` as the main window's picture draws them: a
// rounded bar with a darker stripe; seen end on it shrinks to a knob.
void PaintBar(QPainter& painter, QPointF a, QPointF b, double width, double scale, bool ghost, bool far) {
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    const double w = width * scale;
    painter.save();
    painter.translate(a);
    painter.rotate(std::atan2(d.y(), d.x()) * 180.0 / std::numbers::pi);
    // Half a width is added beyond each joint, so the round ends are centred on the joints and
    // neighbouring bars overlap there. With length 0 the rectangle is w by w, a circle.
    const QRectF bar(-w / 2, -w / 2, length + w, w);
    if (ghost) {
        // The floor of 0.6 keeps the outline at least 1.6 * 0.6 = 0.96 wide, so it does not fade
        // away in a small picture.
        painter.setPen(QPen(kGhost, 1.6 * std::max(scale, 0.6), Qt::DashLine));
        painter.setBrush(QColor(kGhost.red(), kGhost.green(), kGhost.blue(), 40));
        painter.drawRoundedRect(bar, w / 2, w / 2);
    } else {
        painter.setPen(QPen(far ? kStroke.lighter(150) : kStroke, 1.5 * scale));
        painter.setBrush(far ? QBrush(QColor(226, 232, 240)) : QBrush(Across(w, QColor(219, 230, 243), QColor(179, 196, 218))));
        painter.drawRoundedRect(bar, w / 2, w / 2);
        if (length > w) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(far ? QColor(203, 213, 225) : kStripe);
            const double s = w * 0.3;
            painter.drawRoundedRect(QRectF(w * 0.4, -s / 2, length - w * 0.8, s), s / 2, s / 2);
        }
    }
    painter.restore();
}

// Paints one body part in the pen and fill of a figure or a ghost. Callers pass scale 1 because
// their painter is already scaled and widens the pen with it; passing the frame's scale would
// count it twice.
void Shape(QPainter& painter, const QPainterPath& path, const QBrush& brush, bool ghost, double scale) {
    if (ghost) {
        painter.setPen(QPen(kGhost, 1.6 * std::max(scale, 0.6), Qt::DashLine));
        painter.setBrush(QColor(kGhost.red(), kGhost.green(), kGhost.blue(), 40));
    } else {
        painter.setPen(QPen(kStroke, 1.5 * scale));
        painter.setBrush(brush);
    }
    painter.drawPath(path);
}

QLinearGradient Shell(const QRectF& r) {
    QLinearGradient gradient(r.topLeft(), r.topRight());
    gradient.setColorAt(0, QColor(248, 250, 252));
    gradient.setColorAt(1, QColor(211, 220, 231));
    return gradient;
}

// The trunk and head of the main window's picture, which is drawn with the
// hips at (144, 160); `at` is where the hips go.
void PaintTrunkFront(QPainter& painter, const Frame& frame, QPointF at, bool ghost) {
    painter.save();
    painter.translate(at);
    painter.scale(frame.scale, frame.scale);
    // The transforms apply from last to first: the drawing's hips move to the origin, are scaled,
    // then land at `at`. The head's top at y = 3 thus ends 157 units above the hips.
    painter.translate(-144, -160);
    const double s = 1.0;
    QPainterPath pelvis;
    pelvis.addRoundedRect(QRectF(100, 122, 88, 44), 10, 10);
    Shape(painter, pelvis, Shell(QRectF(100, 122, 88, 44)), ghost, s);
    // The neck goes before torso and head, which cover its two ends.
    QPainterPath neck;
    neck.addRoundedRect(QRectF(136, 30, 16, 16), 3, 3);
    Shape(painter, neck, QColor(154, 168, 184), ghost, s);
    QPainterPath torso;
    torso.moveTo(110, 40);
    torso.lineTo(178, 40);
    torso.quadTo(188, 40, 187, 50);
    torso.lineTo(181, 120);
    torso.quadTo(180, 130, 170, 130);
    torso.lineTo(118, 130);
    torso.quadTo(108, 130, 107, 120);
    torso.lineTo(101, 50);
    torso.quadTo(100, 40, 110, 40);
    torso.closeSubpath();
    Shape(painter, torso, Shell(QRectF(100, 40, 88, 90)), ghost, s);
    QPainterPath head;
    head.addRoundedRect(QRectF(118, 3, 52, 32), 12, 12);
    Shape(painter, head, Shell(QRectF(118, 3, 52, 32)), ghost, s);
    if (!ghost) {
        QLinearGradient accent(0, 51, 0, 93);
        accent.setColorAt(0, QColor(96, 165, 250));
        accent.setColorAt(1, QColor(37, 99, 235));
        painter.setPen(QPen(kStroke, 1.5));
        painter.setBrush(accent);
        painter.drawRoundedRect(QRectF(121, 51, 46, 42), 9, 9);
        painter.setPen(QPen(Qt::white, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(144, 72), 10, 10);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(52, 211, 153));
        painter.drawEllipse(QPointF(134, 103), 2.6, 2.6);
        painter.setBrush(QColor(251, 191, 36));
        painter.drawEllipse(QPointF(144, 103), 2.6, 2.6);
        painter.setBrush(QColor(96, 165, 250));
        painter.drawEllipse(QPointF(154, 103), 2.6, 2.6);
        QLinearGradient visor(0, 11, 0, 27);
        visor.setColorAt(0, QColor(51, 65, 85));
        visor.setColorAt(1, QColor(15, 23, 42));
        painter.setBrush(visor);
        painter.drawRoundedRect(QRectF(125, 11, 38, 16), 7, 7);
        painter.setBrush(QColor(103, 232, 249));
        painter.drawEllipse(QPointF(136, 19), 3, 3);
        painter.drawEllipse(QPointF(152, 19), 3, 3);
    }
    painter.restore();
}

// The trunk from the robot's right: the robot faces the right of the
// picture.
void PaintTrunkSide(QPainter& painter, const Frame& frame, QPointF at, bool ghost) {
    painter.save();
    painter.translate(at);
    painter.scale(frame.scale, frame.scale);
    // Here the hips are the origin, with the same heights as in the front view: the pelvis top at
    // -38 is 122 - 160, the head top at -157 is 3 - 160.
    QPainterPath pelvis;
    pelvis.addRoundedRect(QRectF(-26, -38, 52, 44), 10, 10);
    Shape(painter, pelvis, Shell(QRectF(-26, -38, 52, 44)), ghost, 1.0);
    QPainterPath torso;
    torso.addRoundedRect(QRectF(-30, -120, 56, 90), 12, 12);
    Shape(painter, torso, Shell(QRectF(-30, -120, 56, 90)), ghost, 1.0);
    QPainterPath head;
    head.addRoundedRect(QRectF(-24, -157, 44, 32), 12, 12);
    Shape(painter, head, Shell(QRectF(-24, -157, 44, 32)), ghost, 1.0);
    if (!ghost) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(15, 23, 42));
        painter.drawRoundedRect(QRectF(8, -149, 12, 16), 4, 4);
        painter.setBrush(QColor(103, 232, 249));
        painter.drawEllipse(QPointF(15, -141), 2.4, 2.4);
        painter.setBrush(QColor(37, 99, 235));
        painter.drawRoundedRect(QRectF(20, -108, 8, 40), 3, 3);
    }
    painter.restore();
}

void PaintFootFront(QPainter& painter, const Frame& frame, const Limb& foot, double tilt, bool ghost) {
    // The pivot takes the lower of heel and toe, so a pitched foot is drawn with its bottom edge
    // at its lowest point.
    const QPointF sole = Picture(frame, {(foot.from.x + foot.to.x) / 2, std::min(foot.from.y, foot.to.y), 0.0},
                                 FigureAngle::Front);
    painter.save();
    painter.translate(sole);
    // Positive angles turn clockwise on screen. The left foot takes the opposite sign so that
    // equal tilts look mirrored, a positive one lowering the inner edge of either foot.
    painter.rotate(foot.left ? -tilt : tilt);
    painter.scale(frame.scale, frame.scale);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(-31, -26, 62, 26), 7, 7);
    Shape(painter, shape, Shell(QRectF(-31, -26, 62, 26)), ghost, 1.0);
    if (!ghost) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kStripe);
        painter.drawRoundedRect(QRectF(-27, -7, 54, 4), 2, 2);
    }
    painter.restore();
}

}  // namespace

double RobotFigure::FitScale(const QRectF& area, FigureAngle view) { return Fit(area, view); }

void RobotFigure::Paint(QPainter& painter, const QRectF& area, const FigurePose& pose, FigureAngle view, bool ghost,
                        double scale) {
    const Frame frame = FitInto(area, view, scale);
    painter.save();
    // A limb beyond the box stays in its own view.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    // A ghost adds no shadow, so laying one over the figure does not darken the figure's own.
    if (!ghost) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(15, 23, 42, 26));
        painter.drawEllipse(QPointF(frame.origin.x(), frame.origin.y() + 2 * frame.scale), 110 * frame.scale,
                            5 * frame.scale);
    }
    // Paints arms or legs in the order of pose.limbs, which PoseFigure fills from hip to foot and
    // from shoulder to hand, so the outer bar covers the joint. `left` counts only when `onlySide`
    // is set.
    const auto limbs = [&](bool arms, bool onlySide, bool left) {
        for (const Limb& limb : pose.limbs) {
            const bool isArm = limb.part == LimbPart::UpperArm || limb.part == LimbPart::Forearm;
            if (isArm != arms || (onlySide && limb.left != left)) continue;
            if (view == FigureAngle::Front && limb.part == LimbPart::Foot) {
                PaintFootFront(painter, frame, limb, pose.footTilt[limb.left ? 1 : 0], ghost);
                continue;
            }
            PaintBar(painter, Picture(frame, limb.from, view), Picture(frame, limb.to, view), limb.width, frame.scale,
                     ghost, view == FigureAngle::Side && limb.left);
        }
    };
    const QPointF hips = Picture(frame, pose.hips, view);
    if (view == FigureAngle::Front) {
        // From the front the pelvis covers the tops of the legs, and the arms lie over the torso's
        // edges.
        limbs(false, false, false);
        PaintTrunkFront(painter, frame, hips, ghost);
        limbs(true, false, false);
    } else {
        // The left limbs are behind the trunk, the right ones in front.
        limbs(true, true, true);
        limbs(false, true, true);
        PaintTrunkSide(painter, frame, hips, ghost);
        limbs(false, true, false);
        limbs(true, true, false);
    }
    painter.restore();
}

}  // namespace servoloom
