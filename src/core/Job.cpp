#include "core/Job.h"

#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/KindRow.h"
#include "core/PathText.h"
#include "core/SystemFiles.h"
#include "core/Text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <new>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace servoloom {

namespace {

namespace fs = std::filesystem;

// The marker of the entries a folder run takes.
constexpr std::string_view kFolderMarker = ".rsf";

// values keeps the dialect it reads, so the scripts it wrote into a folder
// would be converted again by the next run of that folder ("walk_rs.rsf"
// into "walk_rs_rs.rsf") while protecting them from being replaced. A
// folder run of values passes over its own earlier outputs instead.
constexpr std::array<std::string_view, 2> kValuesOutputEndings{"_rs.rsf", "_QW7.rsf"};

bool IsValuesOutputName(const fs::path& path) {
    const std::string name = PathToUtf8(path.filename());
    return std::any_of(kValuesOutputEndings.begin(), kValuesOutputEndings.end(),
                       [&](std::string_view ending) { return name.ends_with(ending); });
}

// One input of the run as it moves through it.
struct Work {
    std::string label;                // JobItem::input
    std::optional<fs::path> path;     // a file given or listed
    const JobInput* given = nullptr;  // bytes in hand
    bool isLink = false;              // a link as listed (given files are asked)
    bool fromFolder = false;          // listed from a folder, not named by the user
    bool skipped = false;             // a folder entry of the other dialect, or an earlier output
    std::vector<Diagnostic> diagnostics;
    bool failed = false;
    std::string output;                 // with outputToMemory
    ReplacementFile file;               // otherwise: the output as it is written
    std::optional<std::string> suffix;  // as the conversion named it
    std::optional<fs::path> target;
    bool written = false;
};

// A path as the planning compares it: absolute, its folder resolved (links
// and ".." included), the name itself kept, so that two spellings of one
// file meet. The name's letter case counts where the file system's does.
class PathKeys {
public:
    PathKeys() {
        std::error_code ec;
        mCurrent = fs::current_path(ec);
    }

    std::string Of(const fs::path& path) {
        const fs::path absolute = path.is_absolute() || mCurrent.empty() ? path : mCurrent / path;
        const fs::path parent = absolute.parent_path();
        const std::string parentText = PathToUtf8(parent);
        auto found = mFolders.find(parentText);
        if (found == mFolders.end()) {
            std::error_code ec;
            fs::path resolved = fs::weakly_canonical(parent, ec);
            if (ec) resolved = parent.lexically_normal();
            found = mFolders.emplace(parentText, PathToUtf8(resolved)).first;
        }
        std::string key = found->second;
        key += '/';
        key += PathToUtf8(absolute.filename());
#ifdef _WIN32
        // Windows ignores letter case and a name's trailing dots and blanks.
        for (char& c : key) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        while (key.size() > 1 && (key.back() == '.' || key.back() == ' ') && key[key.size() - 2] != '/') key.pop_back();
#endif
        return key;
    }

private:
    fs::path mCurrent;  // asked once: the run does not change it
    std::unordered_map<std::string, std::string> mFolders;
};

// Where a conversion's output goes: the item's bytes in memory, or, as it
// is produced, a temporary file beside the target, created once the
// conversion has named its output. Without a target the bytes are dropped
// (the item fails when it is planned).
class WorkSink final : public OutputSink {
public:
    using Targeting = std::function<std::optional<fs::path>()>;
    WorkSink(Work& work, bool toMemory, OutputSink* memorySink, Targeting target, sys::FileSystemFlush* flushTogether)
        : mWork(work), mToMemory(toMemory), mMemorySink(memorySink), mTarget(std::move(target)),
          mFlushTogether(flushTogether) {}

    void Write(std::string_view bytes) override {
        if (mToMemory) {
            if (mMemorySink) {
                mMemorySink->Write(bytes);
            } else {
                mWork.output.append(bytes);
            }
            return;
        }
        Open();
        if (mOpen) mWork.file.Write(bytes);
    }

    // The conversion is over and succeeded: its file, however short, is
    // closed now, on the worker's thread, and flushed to disk unless the
    // run flushes its outputs together.
    void Finish() {
        if (mToMemory) return;
        Open();
        if (mOpen) mWork.file.Seal();
    }

private:
    void Open() {
        if (mAsked) return;
        mAsked = true;
        if (const std::optional<fs::path> target = mTarget()) {
            mWork.file = ReplacementFile(*target, mFlushTogether);
            mOpen = true;
        }
    }

    Work& mWork;
    bool mToMemory;
    OutputSink* mMemorySink;
    Targeting mTarget;
    sys::FileSystemFlush* mFlushTogether;
    bool mAsked = false;
    bool mOpen = false;
};

// Drops what a probing conversion makes.
class DiscardSink final : public OutputSink {
public:
    void Write(std::string_view) override {}
};

class Run {
public:
    Run(const JobRequest& request, JobObserver* observer, const std::atomic<bool>* cancel)
        : mRequest(request), mRow(*request.row), mObserver(observer), mCancel(cancel) {}

    JobReport Execute() {
        Expand();
        mFlushTogether = mWork.size() > 1 && !mRequest.outputToMemory;
        PlanInputs();
        Triage();
        if (mObserver) mObserver->Planned(mWork.size());
        Pipeline();
        return std::move(mReport);
    }

private:
    // ---- the items of the run --------------------------------------------

    void Expand() {
        for (const JobInput& input : mRequest.inputs) {
            if (!input.path) {
                Work& work = mWork.emplace_back();
                work.label = input.label;
                work.given = &input;
                continue;
            }
            std::error_code ec;
            if (!fs::is_directory(*input.path, ec)) {
                Work& work = mWork.emplace_back();
                work.label = PathToUtf8(*input.path);
                work.path = *input.path;
                work.isLink = fs::is_symlink(*input.path, ec);
                continue;
            }
            const std::string folder = PathToUtf8(*input.path);
            FolderListing listing = ListFolder(*input.path, kFolderMarker);
            if (listing.error) {
                mReport.runDiagnostics.push_back({DiagCode::FolderUnreadable, Severity::Error, folder, 0, *listing.error});
                continue;
            }
            const bool onlyFolders = std::all_of(listing.entries.begin(), listing.entries.end(), [](const fs::path& p) {
                std::error_code isDirectory;
                return fs::is_directory(p, isDirectory);
            });
            if (onlyFolders) {
                mReport.runDiagnostics.push_back({DiagCode::FolderEmpty, Severity::Warning, folder, 0, {}});
                continue;
            }
            for (std::size_t e = 0; e < listing.entries.size(); ++e) {
                // A subfolder is never entered, whatever its name ("x.rsf.dir").
                if (fs::is_directory(listing.entries[e], ec)) continue;
                Work& work = mWork.emplace_back();
                work.fromFolder = true;
                work.label = PathToUtf8(listing.entries[e]);
                work.path = std::move(listing.entries[e]);
                work.isLink = listing.links[e];
                if (!mRow.takesFolder) Fail(work, DiagCode::FolderNotForKind, {});
            }
        }
    }

    // Every file of the run, fixed before anything is written.
    void PlanInputs() {
        for (std::size_t i = 0; i < mWork.size(); ++i) {
            if (!mWork[i].path) continue;
            const fs::path& path = *mWork[i].path;
            mInputKeys.emplace(mKeys.Of(path), i);
            if (mWork[i].isLink) {
                std::error_code ec;
                const fs::path resolved = fs::canonical(path, ec);
                if (!ec) mInputKeys.emplace(mKeys.Of(resolved), i);
            }
        }
    }

    // The folder entries that another input's output would replace are
    // read now, before anything is written: one of the other dialect is
    // skipped, and only then may that output replace it. Any other such
    // entry stays an input the run converts, and is never replaced.
    void Triage() {
        mReplaceable.assign(mWork.size(), false);
        if (mRow.kind == ConvType::ValuesOnly) PassOverValuesOutputs();
        if (mRow.naming.suffix.empty() || mRequest.outputToMemory || mRequest.output) return;
        for (std::size_t i = 0; i < mWork.size(); ++i) {
            if (!mWork[i].path || mWork[i].failed) continue;
            const auto found = mInputKeys.find(mKeys.Of(DerivedTarget(*mWork[i].path, mRow.naming.suffix)));
            if (found == mInputKeys.end() || found->second == i) continue;
            Work& entry = mWork[found->second];
            if (!entry.fromFolder || entry.failed || entry.skipped) continue;
            Convert(entry, /*probe=*/true);
            mReplaceable[found->second] = entry.skipped;
        }
    }

    // A folder entry of values is its earlier output when its name ends in
    // the suffix values gives its own dialect ("_rs.rsf" for roboScript,
    // "_QW7.rsf" for Programming Simulator): it is passed over with a note,
    // and another entry's output may replace it. A user's roboScript named
    // "x_QW7.rsf" is no such output: it is converted, and protected.
    void PassOverValuesOutputs() {
        if (mRequest.outputToMemory || mRequest.output) return;
        for (std::size_t i = 0; i < mWork.size(); ++i) {
            Work& entry = mWork[i];
            if (!entry.fromFolder || entry.failed || entry.skipped || !IsValuesOutputName(*entry.path)) continue;
            Convert(entry, /*probe=*/true);
            if (entry.failed || entry.skipped || !entry.suffix) continue;
            const bool earlierOutput = PathToUtf8(entry.path->filename()).ends_with(*entry.suffix);
            entry.suffix.reset();
            if (!earlierOutput) continue;
            entry.diagnostics = {{DiagCode::EarlierOutput, Severity::Warning, entry.label, 0, {}}};
            entry.skipped = true;
            mReplaceable[i] = true;
        }
    }

    static bool IsOtherDialect(const std::vector<Diagnostic>& diagnostics) {
        return !diagnostics.empty() && std::all_of(diagnostics.begin(), diagnostics.end(), [](const Diagnostic& d) {
            return d.code == DiagCode::NotRoboScript || d.code == DiagCode::NotProgramSimulator;
        });
    }

    static void Fail(Work& work, DiagCode code, std::string detail) {
        work.diagnostics.push_back({code, Severity::Error, work.label, 0, std::move(detail)});
        work.failed = true;
        work.file.Abandon();
    }

    bool Cancelled() const { return mCancel && mCancel->load(); }

    // ---- reading and converting (any thread) -------------------------------

    fs::path DerivedTarget(const fs::path& input, std::string_view suffix) const {
        const std::string stem = RemoveFirstNoCase(PathToUtf8(input.filename()), mRow.naming.stripped);
        return input.parent_path() / PathFromUtf8(stem + std::string(suffix));
    }

    std::optional<fs::path> TargetFor(const Work& work, std::string_view suffix) const {
        if (mRequest.outputToMemory) return std::nullopt;
        if (mRequest.output) return *mRequest.output;
        if (work.path) return DerivedTarget(*work.path, suffix);
        return std::nullopt;
    }

    // The name the conversion quotes: the file it goes to, or the one it
    // would go to beside its input.
    std::string NameText(const Work& work, std::string_view suffix) const {
        if (mRequest.output) return FileNameText(*mRequest.output);
        if (work.path) return FileNameText(DerivedTarget(*work.path, suffix));
        return "Untitled" + std::string(suffix);
    }

    // Converts one input into its output's temporary file. A probe only
    // learns whether the input is of the kind's dialect: nothing is kept.
    void Convert(Work& work, bool probe = false) {
        if (work.failed || work.skipped) return;
        if (Cancelled()) {
            Fail(work, DiagCode::Cancelled, {});
            return;
        }
        try {
            std::string bytes;
            bool isText = false;
            if (work.path) {
                ReadResult read = ReadRegularFile(*work.path, mRequest.maxInputSize);
                switch (read.status) {
                case ReadStatus::Read:
                    bytes = std::move(read.bytes);
                    break;
                case ReadStatus::Missing:
                    return Fail(work, DiagCode::NoSuchInput, {});
                case ReadStatus::NotRegularFile:
                    return Fail(work, DiagCode::NotRegularFile, {});
                case ReadStatus::TooLarge:
                    return Fail(work, DiagCode::InputTooLarge, std::to_string(mRequest.maxInputSize));
                case ReadStatus::OutOfMemory:
                    return Fail(work, DiagCode::OutOfMemory, {});
                case ReadStatus::Failed:
                    return Fail(work, DiagCode::CannotRead, read.reason);
                }
            } else if (work.given->bytes.size() > mRequest.maxInputSize) {
                return Fail(work, DiagCode::InputTooLarge, std::to_string(mRequest.maxInputSize));
            } else {
                isText = work.given->isText;
            }
            const std::string_view view = work.path ? std::string_view(bytes) : std::string_view(work.given->bytes);

            ConversionInput input;
            input.bytes = view;
            input.isText = isText;
            if (work.path) input.sourceName = FileNameText(*work.path);
            input.nameTarget = [this, &work](std::string_view suffix) {
                work.suffix = std::string(suffix);
                return NameText(work, suffix);
            };
            DiscardSink discard;
            WorkSink sink(work, mRequest.outputToMemory, mRequest.memorySink, [this, &work] {
                return TargetFor(work, work.suffix ? *work.suffix : mRow.naming.suffix);
            }, mFlushTogether ? &mFlush : nullptr);
            ConversionResult result = mRow.convert(input, mRequest.options, probe ? static_cast<OutputSink&>(discard) : sink);
            bytes = std::string();  // the input is not needed any more
            for (Diagnostic& d : result.diagnostics) {
                if (d.file.empty()) d.file = work.label;
            }
            const bool ok = result.ok();
            if (!ok && work.fromFolder && IsOtherDialect(result.diagnostics)) {
                for (Diagnostic& d : result.diagnostics) d.severity = Severity::Warning;
                work.diagnostics = std::move(result.diagnostics);
                work.skipped = true;
                work.output = std::string();
                work.file.Abandon();
                return;
            }
            if (probe) return;  // converted again in its turn
            work.diagnostics = std::move(result.diagnostics);
            if (!ok) {
                work.failed = true;
                work.output = std::string();
                work.file.Abandon();
                return;
            }
            sink.Finish();
        } catch (const std::bad_alloc&) {
            work.output = std::string();
            Fail(work, DiagCode::OutOfMemory, {});
        } catch (const std::length_error&) {
            work.output = std::string();
            Fail(work, DiagCode::OutOfMemory, {});
        }
    }

    // ---- planning (the calling thread, in report order) --------------------

    // Gives a converted item its target, or fails it.
    void Plan(std::size_t index) {
        Work& work = mWork[index];
        if (work.failed || work.skipped) return;
        if (Cancelled()) {
            Fail(work, DiagCode::Cancelled, {});
            return;
        }
        if (mRequest.outputToMemory) return;
        work.target = TargetFor(work, work.suffix ? *work.suffix : mRow.naming.suffix);
        if (!work.target) {
            Fail(work, DiagCode::NoTarget, {});
            return;
        }
        const std::string key = mKeys.Of(*work.target);
        if (const auto input = mInputKeys.find(key); input != mInputKeys.end() && !mReplaceable[input->second]) {
            Fail(work, DiagCode::TargetIsInput, mWork[input->second].label);
            return;
        }
        if (const auto earlier = mOutputKeys.find(key); earlier != mOutputKeys.end()) {
            Fail(work, DiagCode::OutputCollision, mWork[earlier->second].label);
            return;
        }
        mOutputKeys.emplace(key, index);
        // What the existing target is (a link, a read-only file) is asked
        // by the writer just before it writes: no earlier write of the run
        // touches another target. A target that is another name (a hard
        // link) of an input is harmless: it is replaced by a new file, the
        // input's own file is not written.
    }

    // ---- writing (the calling thread, in report order) ---------------------

    void Write(Work& work) {
        if (Cancelled()) {
            Fail(work, DiagCode::Cancelled, {});
            return;
        }

        const WriteResult result = work.file.Commit();
        switch (result.status) {
        case WriteStatus::Written:
            work.written = true;
            break;
        case WriteStatus::NotRegularFile:
            Fail(work, DiagCode::TargetNotRegularFile, PathToUtf8(*work.target));
            break;
        case WriteStatus::ReadOnly:
            Fail(work, DiagCode::TargetReadOnly, PathToUtf8(*work.target));
            break;
        case WriteStatus::Failed:
            Fail(work, DiagCode::CannotWrite, result.reason);
            break;
        }
    }

    // ---- reporting (the calling thread, in report order) -------------------

    void Report(std::size_t index) {
        Work& work = mWork[index];
        JobItem item;
        // Copied, not moved: a later item planned after this one is
        // reported still names it (its output collides with this one's).
        item.input = work.label;
        item.target = std::move(work.target);
        if (work.written) item.written = item.target;
        item.diagnostics = std::move(work.diagnostics);
        item.converted = !work.failed && !work.skipped;
        item.skipped = work.skipped;
        if (item.converted && mRequest.outputToMemory) item.output = std::move(work.output);
        work.file = ReplacementFile();  // a file not committed goes now
        for (const Diagnostic& d : item.diagnostics) {
            if (d.code == DiagCode::Cancelled) mReport.cancelled = true;
        }
        ++(item.converted ? mReport.converted : item.skipped ? mReport.skipped : mReport.failed);
        if (mObserver) mObserver->Finished(index, item);
        mReport.items.push_back(std::move(item));
    }

    // ---- the pipeline ------------------------------------------------------

    // Workers convert the items, each into its output's temporary file, in
    // chunks of consecutive items; the calling thread then plans them in
    // order, puts every output on the disk at once and only then renames
    // them over their targets, in order, reporting each. A run ended before
    // the renames leaves every target as it was; its temporary files go
    // with it (sys::InstallTemporaryFileCleanup).
    void Pipeline() {
        const std::size_t n = mWork.size();
        if (n == 0) return;
        ConvertAll();
        for (std::size_t i = 0; i < n; ++i) Plan(i);
        FlushTogether();
        for (std::size_t i = 0; i < n; ++i) {
            if (mWork[i].target && !mWork[i].failed) Write(mWork[i]);
            Report(i);
        }
    }

    void ConvertAll() {
        const std::size_t n = mWork.size();
        unsigned threads = mRequest.threads != 0 ? mRequest.threads : std::thread::hardware_concurrency();
        // One sink for every output takes them one after another.
        if (mRequest.outputToMemory && mRequest.memorySink) threads = 1;
        threads = static_cast<unsigned>(std::clamp<std::size_t>(threads, 1, n));
        // Chunks of items, so that threads meet once a chunk rather than once
        // an item, and small enough to share the work out evenly.
        const std::size_t chunk = std::max<std::size_t>(1, n / (std::size_t{8} * threads));
        const std::size_t chunks = (n + chunk - 1) / chunk;
        std::atomic<std::size_t> nextChunk{0};
        auto worker = [&] {
            for (std::size_t c = nextChunk++; c < chunks; c = nextChunk++) {
                for (std::size_t i = c * chunk; i < std::min(n, (c + 1) * chunk); ++i) Convert(mWork[i]);
            }
        };
        if (threads == 1) {
            worker();
            return;
        }
        std::vector<std::thread> pool;
        pool.reserve(threads);
        for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
        for (std::thread& t : pool) t.join();
    }

    // Puts every output that is to be renamed on the disk at once. When
    // that fails, none is renamed: each reports the reason.
    void FlushTogether() {
        if (!mFlushTogether) return;
        const bool anyToWrite = std::any_of(mWork.begin(), mWork.end(),
                                            [](const Work& work) { return work.target && !work.failed; });
        if (!anyToWrite) return;
        std::error_code ec;
        if (mFlush.Flush(ec)) return;
        for (Work& work : mWork) {
            if (work.target && !work.failed) Fail(work, DiagCode::CannotWrite, ec.message());
        }
    }

    const JobRequest& mRequest;
    const KindRow& mRow;
    JobObserver* mObserver;
    const std::atomic<bool>* mCancel;
    std::vector<Work> mWork;
    JobReport mReport;
    PathKeys mKeys;  // used by the calling thread only
    std::unordered_map<std::string, std::size_t> mInputKeys;
    std::unordered_map<std::string, std::size_t> mOutputKeys;
    // Per input: skipped after it was read in Triage, so an output may
    // replace it. Written before the pipeline starts, only read after.
    std::vector<bool> mReplaceable;
    // A run of many outputs flushes them together rather than one by one.
    bool mFlushTogether = false;
    sys::FileSystemFlush mFlush;
};

}  // namespace

JobReport RunJob(const JobRequest& request, JobObserver* observer, const std::atomic<bool>* cancel) {
    return Run(request, observer, cancel).Execute();
}

}  // namespace servoloom
