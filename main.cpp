// SPDX-License-Identifier: GPL-3.0-or-later

#include "Conversion.h"
#include "Startup.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InitialiseApplication();
    ConversionState state; // one record for the whole run
    TForm1 form1(state);
    ShowCentred(form1);
    return app.exec();
}
