// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the start-up benchmark: a plain Qt 6 Widgets window with about the same
// controls as the program's, and nothing else.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(298, 194);
    new QLabel(QStringLiteral("A"), &window);
    (new QLineEdit(&window))->setGeometry(24, 8, 121, 21);
    (new QLineEdit(&window))->setGeometry(24, 32, 121, 21);
    auto* group = new QGroupBox(QStringLiteral("Group"), &window);
    group->setGeometry(8, 56, 281, 57);
    (new QRadioButton(QStringLiteral("one"), group))->setGeometry(8, 17, 265, 18);
    (new QRadioButton(QStringLiteral("two"), group))->setGeometry(8, 35, 265, 18);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    combo->setGeometry(232, 120, 57, 21);
    (new QLineEdit(&window))->setGeometry(8, 160, 201, 24);
    (new QPushButton(QStringLiteral("Go"), &window))->setGeometry(216, 160, 75, 25);
    window.show();
    return app.exec();
}
