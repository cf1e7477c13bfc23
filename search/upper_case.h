#pragma once
// Upper-casing by the rules of the Windows-1251 code page: one byte to one byte, so offsets
// in an upper-cased copy are offsets in the text.

#include <string>
#include <string_view>

namespace lexaro::search {

char upperCase(char c);
std::string upperCased(std::string_view text);

}  // namespace lexaro::search
