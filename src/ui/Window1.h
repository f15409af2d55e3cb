#pragma once

// The main window: the conversion kinds and the settings group on the
// left, the 24 motor switches on the robot figure on the right, the
// progress bar and the three push buttons. Its rules live in the settings
// panel and its work in the drivers; the window builds the controls, binds
// them and routes clicks and drops. While a conversion runs (off the
// window's thread) the folder button cancels it and nothing else starts.

#include "ui/ConversionDrivers.h"
#include "ui/SettingsPanel.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class QMimeData;
class QProgressBar;

namespace servoloom {

class ClipboardAccess;
class FileChoosers;
class JobRunner;
class MessageBoxes;
class PanelBinding;
class QtProgressIndicator;
struct ControlLayout;

class Window1 : public QMainWindow {
    Q_OBJECT

public:
    Window1(FileChoosers& choosers, MessageBoxes& messages, ClipboardAccess& clipboard, QWidget* parent = nullptr);
    ~Window1() override;

    SettingsPanel& Panel() { return mPanel; }
    ConversionDrivers& Drivers() { return *mDrivers; }
    JobRunner& Runner() { return *mRunner; }
    // The content area: 670 x 500, the controls' coordinate space.
    QWidget* Content() const { return mContent; }

    // The items of a drag the window takes while the current kind is
    // selected; empty when it takes none.
    std::vector<DropItem> DroppedItems(const QMimeData& mime) const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* CreateControl(const ControlLayout& layout);
    // The control's caption, help tag and pop-up entries in the language
    // in force.
    void ShowTexts(const ControlLayout& layout, QWidget* widget);
    void Retranslate();
    // While a job runs: the folder button reads Cancel, the controls that
    // would start another run or change the kind are unusable.
    void ShowRunning(bool running);
    void FolderButtonClicked();
    void SetTabOrder();
    void Event_Open();
    void Event_DropObject(const std::vector<DropItem>& items);

    SettingsPanel mPanel;
    QWidget* mContent = nullptr;
    QProgressBar* mProgressBar = nullptr;
    std::unique_ptr<PanelBinding> mBinding;
    std::unique_ptr<QtProgressIndicator> mProgress;
    JobRunner* mRunner = nullptr;
    bool mCloseWhenDone = false;
    std::unique_ptr<ConversionDrivers> mDrivers;
};

}  // namespace servoloom
