// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace vellorin {

// The texts of the application's error box; all UTF-8.

// Returns the application title for an executable path: the file name (after the last "/" or
// "\") cut at its first ".", with every character after the first in lower case.
//   "/usr/bin/vellorin3" -> "vellorin3"; "C:\Program Files\Vellorin 3\VELLORIN3.EXE" ->
//   "Vellorin3"; "/x/Conv.Tool.exe" -> "Conv"; "/a.b/ПРОГРАММА" -> "Программа".
// Lower case covers Latin (ASCII and Latin-1), Greek and Cyrillic capitals.
std::string ApplicationTitleFromPath(std::string_view executablePath);

// Returns message as the error box shows it: with "." appended when it is not empty and its
// last byte sorts after "." ("done." and "(42)" stay as they are; "x" becomes "x.").
std::string ErrorBoxText(std::string_view message);

// Returns text as an error message quotes it: whole up to 40 characters (code points), else
// its first 40 followed by "…", so that a pasted megabyte makes a readable message.
std::string Quoted(std::string_view text);

// The failure messages, each naming the text that failed.

// Returns the message for a decimals text that is not an integer.
std::string NotAnIntegerMessage(std::string_view text);

// Returns the message for a field whose number lies beyond the single-precision range.
std::string OverflowMessage(std::string_view text);

} // namespace vellorin
