// servoloom-cli plot: a motion's curves as an SVG or PNG picture, written
// without a display; what it refuses and why.

#include "CliRunner.h"
#include "TempFolder.h"

#include "core/FileIo.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>

namespace servoloom {
namespace {

// Runs the plot command through RunCliWith on the bundled examples and on files in a temporary
// folder, then compares exit status, both output streams and the bytes on disk. A written picture
// gives status 0 and its path on standard output. A refusal leaves standard output empty and
// explains itself on the error stream, with status 2 for unusable arguments and 1 for an input or
// output that fails. The refusal tests also read the files back, since a refused run must not
// alter what was there.
const std::filesystem::path kExamples = SERVOLOOM_EXAMPLES;

// GoogleTest builds a new fixture object for each test, so the folder starts fresh and names such
// as walk.rsf can recur between tests.
class PlotCommand : public ::testing::Test {
protected:
    std::string Example(const std::string& name) { return (kExamples / name).string(); }
    TempFolder folder;
};

TEST_F(PlotCommand, WritesSvgAndPngOfEveryExample) {
    for (const char* example : {"walk.rsf", "bow.rsf", "step.srm", "wave_clip.txt"}) {
        SCOPED_TRACE(example);
        for (const char* extension : {".svg", ".png"}) {
            // The extension is added to the whole example name, so walk.rsf gives walk.rsf.svg and
            // walk.rsf.png and no run overwrites the picture of another.
            const std::filesystem::path out = folder.Path() / (std::string(example) + extension);
            const CliResult result = RunCliWith({"plot", Example(example), "-o", out.string()});
            ASSERT_EQ(result.status, 0) << result.err;
            EXPECT_EQ(result.out, out.string() + "\n");
            const std::optional<std::string> bytes = ReadFileBytes(out);
            // Stops here if the file is missing, because the lines below dereference the optional.
            ASSERT_TRUE(bytes.has_value());
            if (std::string(extension) == ".png") {
                // The eight bytes are the PNG signature. A shorter file makes substr return less,
                // which fails the comparison instead of throwing.
                EXPECT_EQ(bytes->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
            } else {
                // rfind with position 0 can match at the start alone, so this is a prefix test.
                EXPECT_EQ(bytes->rfind("<?xml", 0), 0u);
                EXPECT_NE(bytes->find("<svg"), std::string::npos);
                EXPECT_NE(bytes->find("<polyline"), std::string::npos);
                EXPECT_NE(bytes->find("</svg>"), std::string::npos);
            }
        }
    }
}

TEST_F(PlotCommand, TakesASize) {
    const std::filesystem::path out = folder.Path() / "small.png";
    ASSERT_EQ(RunCliWith({"plot", Example("walk.rsf"), "-o", out.string(), "--width", "400", "--height", "300"}).status, 0);
    const std::string bytes = *ReadFileBytes(out);
    // The PNG header's width and height, big-endian, after "IHDR".
    const std::size_t ihdr = bytes.find("IHDR");
    // Needed before the offsets below: npos + 4 would wrap round to 3 and read unrelated bytes.
    ASSERT_NE(ihdr, std::string::npos);
    // The casts matter where char is signed. Width 400 is stored as 00 00 01 90, and 0x90 taken as
    // a negative char would set the upper bits; unsigned it gives 256 + 144 = 400.
    const auto word = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    // The four letters of "IHDR" come first, so the width starts at offset 4 and the height, four
    // bytes long as well, at offset 8.
    EXPECT_EQ(word(ihdr + 4), 400);
    EXPECT_EQ(word(ihdr + 8), 300);
}

struct Refusal {
    const char* name;
    std::vector<std::string> args;  // "IN" the walk example, "OUT" a picture in the folder
    int status;
    // A part of the error text. An empty string is found in any text, so the folder case pins down
    // just the status and the empty standard output.
    const char* says;
};

TEST_F(PlotCommand, Refuses) {
    const std::filesystem::path copy = folder.Write("walk.rsf", *ReadFileBytes(kExamples / "walk.rsf"));
    const std::filesystem::path notMotion = folder.Write("notes.txt", "hello\n");
    // A motion whose name looks like a picture, to be plotted over itself.
    const std::filesystem::path pictureNamed = folder.Write("motion.png", *ReadFileBytes(kExamples / "walk.rsf"));
    // The cases share the output names out.svg and out.png, so one check after the loop catches a
    // picture written by any of them.
    const Refusal cases[] = {
        {"no output", {"plot", "IN"}, 2, "--output"},
        {"another picture type", {"plot", "IN", "-o", "OUT.jpg"}, 2, ".svg or .png"},
        {"a size out of range", {"plot", "IN", "-o", "OUT.png", "--width", "5"}, 2, "width"},
        {"no such file", {"plot", (folder.Path() / "none.rsf").string(), "-o", "OUT.svg"}, 1, "none.rsf"},
        {"a folder", {"plot", folder.Path().string(), "-o", "OUT.svg"}, 1, ""},
        {"no motion in it", {"plot", notMotion.string(), "-o", "OUT.svg"}, 1, "notes.txt"},
        {"the picture over its input", {"plot", pictureNamed.string(), "-o", pictureNamed.string()}, 1, "is the input"},
    };
    for (const Refusal& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        std::vector<std::string> args;
        for (const std::string& arg : refusal.args) {
            // "IN" must match the whole argument, while "OUT" is a prefix whose remainder is kept:
            // "OUT.png" becomes out.png in the folder. Real paths pass through unchanged.
            if (arg == "IN") {
                args.push_back(copy.string());
            } else if (arg.rfind("OUT", 0) == 0) {
                args.push_back((folder.Path() / ("out" + arg.substr(3))).string());
            } else {
                args.push_back(arg);
            }
        }
        const CliResult result = RunCliWith(args);
        EXPECT_EQ(result.status, refusal.status) << result.err;
        EXPECT_NE(result.err.find(refusal.says), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
    // Nothing was written, and the input is as it was.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out.svg"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out.png"));
    EXPECT_EQ(*ReadFileBytes(copy), *ReadFileBytes(kExamples / "walk.rsf"));
    // Had the picture been written over its input, this file would now hold PNG data.
    EXPECT_EQ(*ReadFileBytes(pictureNamed), *ReadFileBytes(kExamples / "walk.rsf"));
}

#ifndef _WIN32  // links, FIFOs and file modes are POSIX
// A picture that is not written says why, naming the file; what stood
// there is kept.
TEST_F(PlotCommand, ARefusedPictureSaysWhy) {
    const std::filesystem::path walk = folder.Write("walk.rsf", *ReadFileBytes(kExamples / "walk.rsf"));
    const std::filesystem::path readOnly = folder.Write("kept.svg", "old");
    // With replace, the mode becomes exactly owner-read, so no write permission remains from the
    // file's creation.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read, std::filesystem::perm_options::replace);
    const std::filesystem::path target = folder.Write("target.svg", "target");
    std::filesystem::create_symlink(target, folder.Path() / "link.svg");
    // A FIFO without a reader blocks a plain open for writing, so a command that skipped the file
    // type check could hang here.
    ASSERT_EQ(mkfifo((folder.Path() / "fifo.svg").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.Path() / "folder.svg");
    // The last text stops after the colon, which leaves the reason that follows it unpinned.
    const std::pair<std::string, std::string> cases[] = {
        {"kept.svg", "kept.svg: the picture is not written: the file is read-only and is not replaced"},
        {"link.svg", "link.svg: the picture is not written: this is not a regular file"},
        {"fifo.svg", "fifo.svg: the picture is not written: this is not a regular file"},
        {"folder.svg", "folder.svg: the picture is not written: this is not a regular file"},
        {"missing/x.svg", "missing/x.svg: the picture cannot be written: "},
    };
    for (const auto& [name, says] : cases) {
        const CliResult result = RunCliWith({"plot", walk.string(), "-o", (folder.Path() / name).string()});
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_NE(result.err.find(says), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty()) << name;
    }
    // Writing through link.svg would have changed this file.
    EXPECT_EQ(*ReadFileBytes(target), "target");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    EXPECT_EQ(*ReadFileBytes(readOnly), "old");
}
#endif

}  // namespace
}  // namespace servoloom
