#pragma once

#include <string>
#include <string_view>

namespace eng {

// Which addresses the game's requests may reach: https anywhere (the backend verifies the
// server's certificate), plain http only on 127.0.0.1 (a server on this machine), and file://
// for local files. Returns an empty string for an allowed address, else why it is refused.
std::string AddressRefusal(std::string_view url);

}  // namespace eng
