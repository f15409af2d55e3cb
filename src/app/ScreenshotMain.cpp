// Renders the main window once for each conversion kind, the About window
// and the motion view of examples/walk.rsf with the ghost of kind 0, in
// every language to PNG files (kind0-ja.png, ..., about-en.png,
// motion-view-ja.png, motion-view-en.png) and the key-frame editing of the
// view (motion-keys-ja.png, motion-keys-en.png), so that the windows can be
// looked at without a desktop:
// servoloom-screenshot DIR. No dialog is opened.

#include "app/MenuBar1.h"
#include "app/Window2.h"
#include "core/BuildInfo.h"
#include "ui/FileChoosers.h"
#include "ui/Language.h"
#include "ui/MessageBoxes.h"
#include "ui/QtClipboard.h"
#include "ui/SettingsPanel.h"
#include "ui/SvgPictures.h"
#include "ui/UiFonts.h"
#include "ui/Window1.h"
#include "ui/motion/CurveView.h"
#include "ui/motion/KeyFrameList.h"
#include "plot/MotionPlot.h"
#include "ui/motion/MotionView.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextStream>

namespace {

class NoChoosers : public servoloom::FileChoosers {
public:
    std::optional<std::filesystem::path> ChooseOpenFile(std::string_view) override { return std::nullopt; }
    std::optional<std::filesystem::path> ChooseFolder() override { return std::nullopt; }
    std::optional<std::filesystem::path> ChooseSaveFile(std::string_view, const std::string&) override {
        return std::nullopt;
    }
};

class NoMessages : public servoloom::MessageBoxes {
public:
    void Beep() override {}

protected:
    void Show(const QString&, MessageKind) override {}
};

bool Save(QWidget& widget, const QDir& folder, const QString& name) {
    widget.show();
    QApplication::processEvents();
    const QString file = folder.filePath(name);
    const bool saved = widget.grab().save(file);
    QTextStream(stdout) << (saved ? "wrote " : "cannot write ") << file << '\n';
    return saved;
}

// The view reads on a worker thread: waits until the file is shown.
bool OpenAndWait(servoloom::MotionView& view, const std::filesystem::path& path) {
    QEventLoop loop;
    bool shown = false;
    QObject::connect(&view, &servoloom::MotionView::OpenFinished, &loop, [&](bool done) {
        shown = done;
        loop.quit();
    });
    if (!view.Open(path)) return false;
    loop.exec();
    return shown;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: servoloom-screenshot DIR\n";
        return 2;
    }
    const QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "servoloom-screenshot: cannot create " << args.at(1) << '\n';
        return 1;
    }
    QApplication::setApplicationName(QStringLiteral("Servoloom"));
    QApplication::setWindowIcon(servoloom::SvgPictures::Icon(servoloom::SvgPictures::kAppIcon));
    servoloom::InstallUiFonts();

    NoChoosers choosers;
    NoMessages messages;
    servoloom::QtClipboard clipboard;
    servoloom::Window1 window(choosers, messages, clipboard);
    auto* menuBar = new servoloom::MenuBar1();
    window.setMenuBar(menuBar);
    servoloom::LanguageSwitcher language;
    bool ok = true;
    for (const servoloom::LanguageInfo& info : servoloom::Languages()) {
        if (!language.Apply(info.code)) {
            QTextStream(stderr) << "servoloom-screenshot: the " << info.code << " translations are incomplete\n";
            ok = false;
        }
        menuBar->ShowLanguage(info.code);
        // The windows are told of the language by posted events.
        QApplication::processEvents();
        for (int kind = 0; kind < window.Panel().KindCount(); ++kind) {
            window.Panel().ChooseType(kind);
            ok = Save(window, folder, QStringLiteral("kind%1-%2.png").arg(kind).arg(info.code)) && ok;
        }
        window.Panel().ChooseType(0);
        window.hide();

        servoloom::Window2 about;
        ok = Save(about, folder, QStringLiteral("about-%1.png").arg(info.code)) && ok;

        // The motion view as a newcomer meets it: walk.rsf mid-step, with
        // what kind 0 would make of it drawn over it.
        servoloom::MotionView view;
        view.resize(1240, 720);
        view.SetGhostSource([&window] {
            return std::optional<servoloom::GhostRequest>(
                {static_cast<servoloom::ConvType>(window.Panel().ConvKind()), window.Drivers().ReadOptions()});
        });
        ok = OpenAndWait(view, std::filesystem::path(SERVOLOOM_EXAMPLES_DIR) / "walk.rsf") && ok;
        view.SetGhostShown(true);
        view.SetTime(0);  // every servo at 100: both arms straight out
        ok = Save(view, folder, QStringLiteral("motion-start-%1.png").arg(info.code)) && ok;
        view.SetTime(45);
        ok = Save(view, folder, QStringLiteral("motion-view-%1.png").arg(info.code)) && ok;

        // Editing key frames: the left arm's channels only, frame 5
        // selected in the list and its LUpperArm point being dragged up.
        servoloom::MotionView keys;
        keys.resize(1240, 720);
        ok = OpenAndWait(keys, std::filesystem::path(SERVOLOOM_EXAMPLES_DIR) / "walk.rsf") && ok;
        servoloom::PlotInput input;
        input.motion = &keys.Track();
        for (int c = 0; c < servoloom::kChannelCount; ++c) {
            const bool shown = c >= 6 && c <= 8;
            keys.SetChannelVisible(c, shown);
            input.hidden[static_cast<std::size_t>(c)] = !shown;
        }
        keys.SelectFrame(5);
        keys.Frames()->SelectFrames({5}, 7);
        keys.show();
        QApplication::processEvents();
        servoloom::CurveView* curves = keys.Curves();
        const QPointF point = servoloom::MotionPlot::PointOf(QRectF(curves->rect()), input, 5, 7);
        const QPointF to = point + QPointF(0, -30);
        QMouseEvent press(QEvent::MouseButtonPress, point, curves->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(curves, &press);
        QMouseEvent move(QEvent::MouseMove, to, curves->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(curves, &move);
        ok = Save(keys, folder, QStringLiteral("motion-keys-%1.png").arg(info.code)) && ok;
        QMouseEvent release(QEvent::MouseButtonRelease, to, curves->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(curves, &release);
        keys.SetUnsavedQuestion([] { return servoloom::MotionView::UnsavedChoice::Discard; });
        keys.close();
    }
    return ok ? 0 : 1;
}
