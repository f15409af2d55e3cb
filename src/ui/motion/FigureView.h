#pragma once

// The robot posed at the cursor, from the front and from its right side,
// with the ghost's pose as an outline over it.

#include "plot/RobotPose.h"

#include <QWidget>

#include <optional>

namespace servoloom {

class FigureView : public QWidget {
    Q_OBJECT

public:
    explicit FigureView(QWidget* parent = nullptr);

    void SetPose(const FigurePose& pose, const std::optional<FigurePose>& ghost);
    const FigurePose& Pose() const { return mPose; }
    const std::optional<FigurePose>& GhostPose() const { return mGhost; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    FigurePose mPose;
    std::optional<FigurePose> mGhost;
};

}  // namespace servoloom
