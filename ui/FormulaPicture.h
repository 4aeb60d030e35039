// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace vellorin {

// One of the two formula pictures, drawn as black serif lettering on white so that it stays
// sharp at any screen scale.
class FormulaPicture : public QWidget {
    Q_OBJECT

public:
    enum class Formula {
        ExponentialToAlgebraic, // A e^(jB) = α + jβ
        AlgebraicToExponential, // A + jB = α e^(jφ)
    };

    FormulaPicture(Formula formula, QWidget* parent = nullptr);

    // Returns the formula in words, for screen readers.
    QString Spoken() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Formula formula_;
};

} // namespace vellorin
