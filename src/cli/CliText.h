// Names as vistrel-convert prints them: a file name may hold any byte but '/' and NUL, and a
// name with a line end or a control character must not split or forge a line of the output.
#pragma once

#include <string>
#include <string_view>

// The text with '\\' as "\\\\", line ends, tabs and other control characters as "\n", "\t",
// "\xNN": one line, and unchanged when it holds none of them.
std::string EscapedText(std::string_view text);

// The text as a JSON string, quotes included. Bytes from 0x80 up pass as they are (UTF-8).
std::string JsonString(std::string_view text);
