#pragma once

#include <string>
#include <string_view>

namespace Plovik::Backend {

// 256 bits from the system's secure generator, in hexadecimal.
std::string NewToken();

// In hexadecimal.
std::string Sha256(std::string_view bytes);

}  // namespace Plovik::Backend
