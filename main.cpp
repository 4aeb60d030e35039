// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Conversion.h"
#include "ui/SessionBus.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"

#include <QApplication>

using namespace vellorin;

int main(int, char* argv[]) {
    // The program reads no command line: Qt sees only the program's name, so none of its own
    // options (-reverse, -qwindowtitle, -platform …) acts.
    int argc = 1;
    AvoidLaunchedSessionBus();
    QApplication app(argc, argv);
    InitialiseApplication();
    ConversionState state; // one record for the whole run
    TForm1 form1(state);
    ShowCentred(form1);
    return app.exec();
}
