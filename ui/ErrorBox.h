// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>

namespace vellorin {

// Returns the application title for an executable path: the file name cut at its first "."
// with every character after the first in lower case.
QString ApplicationTitleFromPath(const QString& executablePath);

// Returns the title of the running application.
QString ApplicationTitle();

// Returns message as the error box shows it: with "." appended when it is not empty and its
// last character sorts after ".".
QString ErrorBoxText(const QString& message);

// Shows the application's modal error box for a failure and returns when it is closed.
void ShowErrorBox(const std::exception& failure);

// Runs a handler; a failure that escapes it ends it there and is shown by the error box.
template <class Handler> void RunHandler(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        ShowErrorBox(failure);
    }
}

} // namespace vellorin
