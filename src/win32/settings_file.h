// Where the Windows program's configuration file lives: in the user's
// profile, taking over once the file earlier versions left in the Windows
// folder or in the VirtualStore.
#pragma once

#include <string>

namespace rw {

// The path to hand to the private-profile services for fileName. The
// profile's folder is made when missing; on the first start without a file
// there, the newer old file is copied in (the old one stays, untouched).
// Where the profile cannot be used, or the copy fails, the file stays where
// the program found it, so no setting is lost.
std::string PlaceSettingsFile(const std::string& fileName);

}  // namespace rw
