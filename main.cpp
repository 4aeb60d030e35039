// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Conversion.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"

#include <QApplication>

using namespace vellorin;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InitialiseApplication();
    ConversionState state; // one record for the whole run
    TForm1 form1(state);
    ShowCentred(form1);
    return app.exec();
}
