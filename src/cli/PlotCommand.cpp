/*
 * Draws one motion file into a picture held in memory and writes it to disk only once it is
 * complete. The row's setup and run callbacks share one set of arguments: setup binds the options
 * to its fields, and run reads them after parsing. Wrong usage is thrown as a
 * CLI::ValidationError, while the other failures found here are reported through io.Error and end
 * with kExitSomeFailed.
 */
#include "cli/PlotCommand.h"

#include "cli/Cli.h"
#include "cli/Messages.h"
#include "core/FileIo.h"
#include "core/PathText.h"
#include "core/Printable.h"
#include "plot/MotionFile.h"
#include "plot/PlotPicture.h"

#include <QGuiApplication>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

namespace servoloom::cli {

namespace {

// The help and the option descriptions spell the default size out as 1200 and 720, so they have to
// change together with PlotPicture::kDefaultSize.
struct PlotArguments {
    std::string input;
    std::string output;
    int width = PlotPicture::kDefaultSize.width();
    int height = PlotPicture::kDefaultSize.height();
};

// Text and pictures need a Gui application; the command line never shows
// a window, so it runs on the offscreen platform whatever the desktop. The
// application edits its arguments, so each one gets its own.
class OffscreenGui {
public:
    // The toolkit's own notes (a missing runtime folder, ...) are not the
    // command's to print.
    OffscreenGui() : mPrevious(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})),
                     mApplication(mArgc, mArgv) {}
    // The body runs before the members are destroyed, so the former handler is already back in
    // place while mApplication shuts down.
    ~OffscreenGui() { qInstallMessageHandler(mPrevious); }
    // mArgv points into this object's own arrays; a copy would point into the other object.
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;

private:
    // The arrays are writable and sized with their terminator: 13 characters and the zero make 14.
    char mName[14] = "servoloom-cli";
    char mOption[10] = "-platform";
    char mPlatform[10] = "offscreen";
    // QGuiApplication takes the count by reference and needs it and the argument array for its
    // whole life. Members are built in the order of their declaration, so the arguments and the
    // silent message handler must stay above mApplication.
    int mArgc = 3;
    char* mArgv[4] = {mName, mOption, mPlatform, nullptr};
    QtMessageHandler mPrevious;
    QGuiApplication mApplication;
};

int RunPlot(const PlotArguments& args, const CommandIo& io) {
    if (!io.rest.empty()) throw CLI::ValidationError("FILE", "plot draws one motion");
    const std::filesystem::path input = PathFromUtf8(args.input);
    const std::filesystem::path output = PathFromUtf8(args.output);
    const std::optional<PlotFormat> format = PlotPicture::FormatOf(QString::fromStdString(args.output));
    if (!format) throw CLI::ValidationError("--output", "the picture's name must end in .svg or .png");
    std::error_code error;
    // Compares the files themselves and not the spelling of their paths, so a hard link named
    // walk.svg to the input is caught too. An output that does not exist yet gives false and
    // passes.
    if (std::filesystem::equivalent(input, output, error)) {
        io.Error(args.output, "is the input; the picture would overwrite it");
        return kExitSomeFailed;
    }

    std::vector<Diagnostic> problems;
    const std::optional<MotionFile> file = LoadMotionFile(input, problems);
    // Without a file the reasons are in problems; with one, the diagnostics of the motion itself
    // are printed below. Warnings among those do not stop the plot, only an error does.
    if (!file) {
        for (const Diagnostic& d : problems) io.Error(args.input, Describe(d, nullptr, "plot"));
        return kExitSomeFailed;
    }
    for (const Diagnostic& d : file->motion.diagnostics) io.Error(Place(args.input, d.line), Describe(d, nullptr, "plot"));
    if (HasError(file->motion.diagnostics)) return kExitSomeFailed;
    // Tested before the empty motion, so that a file of no known format gets the message about its
    // format.
    if (file->motion.format == MotionFormat::Unknown) {
        io.Error(args.input, "not a motion: no script, roboBASIC or .srm lines to plot");
        return kExitSomeFailed;
    }
    if (file->motion.frames.empty()) {
        io.Error(args.input, "has no motion to plot");
        return kExitSomeFailed;
    }

    // Qt allows one application object at a time, so an existing one is used. The optional is
    // declared before the track and the plot and therefore outlives them until the function
    // returns.
    std::optional<OffscreenGui> gui;
    if (QCoreApplication::instance() == nullptr) gui.emplace();
    const MotionTrack track(file->motion);
    PlotInput plot;
    // Only the address is handed over, so track must live until the picture's bytes are made.
    plot.motion = &track;
    plot.title = QString::fromStdString(PathToUtf8(input.filename()));
    // The texts are matched by position, so their order matters; %1 and %2 are left in place here
    // for the numbers.
    plot.texts = {QStringLiteral("%1 s"), QStringLiteral("frame"), QStringLiteral("%1 s  frame %2"),
                  QStringLiteral("outside its range"), QStringLiteral("faster than %1 deg/s")};
    const QByteArray bytes = PlotPicture::Bytes(plot, *format, QSize(args.width, args.height));
    // Checked before anything is written, so a failed drawing leaves an existing picture as it
    // was.
    if (bytes.isEmpty()) {
        io.Error(args.output, "the picture could not be drawn");
        return kExitSomeFailed;
    }
    const WriteResult written =
        WriteFileSafely(output, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Written is the only status that goes on to print the path; each of the others explains
    // itself and returns.
    switch (written.status) {
    case WriteStatus::Written: break;
    case WriteStatus::NotRegularFile:
        io.Error(args.output, "the picture is not written: this is not a regular file (a link, folder, device or "
                              "FIFO) and is never replaced");
        return kExitSomeFailed;
    case WriteStatus::ReadOnly:
        io.Error(args.output, "the picture is not written: the file is read-only and is not replaced");
        return kExitSomeFailed;
    case WriteStatus::Failed:
        io.Error(args.output, "the picture cannot be written: " + written.reason);
        return kExitSomeFailed;
    }
    io.out << Printable(args.output) << '\n';
    return kExitOk;
}

}  // namespace

std::vector<CommandRow> PlotCommands() {
    // Both callbacks below hold this pointer. The options are bound to the fields by reference, so
    // the object has to outlive this function and keep its address.
    auto args = std::make_shared<PlotArguments>();
    CommandRow row;
    row.word = "plot";
    row.summary = "draw a motion's curves as an SVG or PNG picture";
    row.synopsis = "FILE -o OUT.svg|OUT.png [--width W] [--height H]";
    row.help =
        "usage: servoloom-cli plot FILE -o OUT.svg|OUT.png [--width W] [--height H]\n"
        "\n"
        "Draws the 24 channels of a motion over time, as the motion view shows them,\n"
        "into an SVG or PNG picture. Needs no display.\n"
        "\n"
        "  FILE               required: a motion file of any format (.rsf, .bas, .srm\n"
        "                     or a clip)\n"
        "  -o, --output OUT   required: the picture to write; its name ends in .svg\n"
        "                     or .png. Replaced only when it is a regular file that\n"
        "                     may be written, never the input\n"
        "  --width W          the picture's width in pixels, 200 to 20000 (default 1200)\n"
        "  --height H         the picture's height in pixels, 200 to 20000 (default 720)\n"
        "  --help             this text\n"
        "\n"
        "Exit status: 0 the picture was written; 1 it was not; 2 usage error.\n"
        "\n"
        "Example:\n"
        "  servoloom-cli plot examples/walk.rsf -o walk.svg --width 1600\n";
    row.setup = [args](CLI::App& command) {
        command.add_option("FILE", args->input, "the motion file (.rsf, .bas, .srm or a clip)")->required();
        command.add_option("-o,--output", args->output, "the picture to write; .svg or .png")->required();
        // Both ends of the range are allowed. A width of 199 is refused during parsing, before
        // RunPlot is called.
        command.add_option("--width", args->width, "picture width in pixels (default 1200)")->check(CLI::Range(200, 20000));
        command.add_option("--height", args->height, "picture height in pixels (default 720)")->check(CLI::Range(200, 20000));
    };
    row.run = [args](const CommandIo& io) { return RunPlot(*args, io); };
    return {row};
}

}  // namespace servoloom::cli
