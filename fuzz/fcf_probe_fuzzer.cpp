// The probe of the planner's binary plan files: the title and every waypoint
// record found by its signature, then the boxes that show them.
//
// The input is the .fcf file, byte for byte.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "route/fcf_probe.h"

namespace {

// A text as the boxes show it: cut to its field, and ended at a zero byte.
bool Shown(const std::string& text, std::size_t limit)
{
    return text.size() <= limit && text.find('\0') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using rw::fuzz::Check;
    const rw::FcfProbe probe = rw::ProbeFcfBytes(data, size);
    Check(Shown(probe.title, 15), "the title is cut to 15 characters");
    int shortForms = 0;
    for (const rw::FcfRecord& r : probe.records) {
        Check(Shown(r.name, 15) && Shown(r.type, 15) && Shown(r.ident, 9),
              "a record's texts are cut to their fields");
        Check(r.longForm || r.type.empty(), "only the long form has a type");
        shortForms += r.longForm ? 0 : 1;
    }
    Check(probe.waypointCount == shortForms, "the waypoints are the records of the short form");

    rw::fuzz::QuietUser user;
    rw::ShowFcfProbe(user, probe);
    Check(user.shown == static_cast<int>(probe.records.size()) + 2,
          "one box for the title, one a record and one for the count");
    return 0;
}
