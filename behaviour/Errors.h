// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace vellorin {

// The conversion failures that end a running handler and reach the application's error box.
// Messages are UTF-8.

// A text that does not convert to the number asked for.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number beyond the range of the type it is read into.
class EOverflow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vellorin
