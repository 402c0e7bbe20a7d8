// The program's string resources, looked up by id.
#pragma once

namespace platform {

// The CP932 text of a string resource; "" for an unknown id.
const char* LoadResourceString(int id);

} // namespace platform
