// .srm text read and written twice: the text a motion writes reads back into
// the same motion, so from the first write on, the text stays the same.
//
// One exception is in the format itself: the base name is written as it was
// read, and a base that holds key text (such as "px=1,LArm=5") is searched
// before the real keys when the line is read again. Such a frame cannot come
// from this program's own writers (their base is "Body"); for it the text
// settles one write later.

#include "FuzzSupport.h"

#include "formats/srm/SimRobotMotionClass.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace servoloom;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const SimRobotMotionClass motion = SimRobotMotionClass::FromSrmBytes(bytes);
    const std::string first = motion.GetSimRobotMotionData();
    const std::string second = SimRobotMotionClass::FromSrmBytes(first).GetSimRobotMotionData();
    const bool plainBases = std::none_of(motion.mMotion.begin(), motion.mMotion.end(), [](const auto& frame) {
        return frame.mBase.find('=') != std::string::npos;
    });
    if (plainBases) {
        fuzz::Require(second == first, "written .srm text reads back to the same text");
    } else {
        const std::string third = SimRobotMotionClass::FromSrmBytes(second).GetSimRobotMotionData();
        fuzz::Require(third == second, "written .srm text settles after the second write");
    }
    return 0;
}
