#pragma once

#include <QIcon>

// Returns the application icon drawn at 16, 32 and 48 pixels (and larger, for high-density
// screens), the same picture as resources/icons/vellorin3.svg.
QIcon MakeAppIcon();
