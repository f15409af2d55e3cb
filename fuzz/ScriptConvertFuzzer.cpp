// A script file through one script conversion kind (SERVOLOOM_FUZZ_KIND:
// 0, 1, 2 or 6), from its bytes on disk to the file it writes. The first
// bytes of the input choose the options.

#include "FuzzSupport.h"

#include "core/FileIo.h"
#include "script/ConvertDispatch.h"
#include "script/Rs2PsClass.h"

#ifndef SERVOLOOM_FUZZ_KIND
#error "SERVOLOOM_FUZZ_KIND must name the conversion kind"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace servoloom;
    constexpr auto kind = static_cast<ConvType>(SERVOLOOM_FUZZ_KIND);
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ConvOptions options = fuzz::TakeOptions(kind, bytes);

    const std::filesystem::path& folder = fuzz::ScratchFolder::Get();
    const std::filesystem::path source = folder / "motion.rsf";
    const std::filesystem::path target = folder / "output.rsf";
    std::error_code ec;
    std::filesystem::remove(target, ec);

    // Without a destination: the name comes from the source, as in a folder
    // run; the file is then written beside it.
    Rs2PsClass document = Rs2PsClass::FromFileBytes(source, bytes, options);
    const std::string name = DoConvert(kind, document, std::nullopt);
    if (!name.empty()) {
        fuzz::Require(std::filesystem::exists(folder / name), "a reported file exists");
        std::filesystem::remove(folder / name, ec);
    }

    // With a destination, as for dropped text.
    Rs2PsClass again = Rs2PsClass::FromFileBytes(source, bytes, options);
    const std::string named = DoConvert(kind, again, target);
    fuzz::Require(named.empty() || named == "output.rsf", "the destination's name is reported");
    fuzz::Require(named.empty() != std::filesystem::exists(target), "a file is written exactly when named");
    if (!named.empty()) {
        // The same input converts to the same bytes every time.
        const std::optional<std::string> first = ReadFileBytes(target);
        Rs2PsClass third = Rs2PsClass::FromFileBytes(source, bytes, options);
        fuzz::Require(DoConvert(kind, third, target) == named, "a second run reports the same name");
        fuzz::Require(ReadFileBytes(target) == first, "a second run writes the same bytes");
    }
    return 0;
}
