#pragma once
// The one colour choice of the option dialogs: the common data module's
// colour dialog when the program has one, a plain one otherwise.
#include <QColor>
#include <QPalette>

#include "VeskObject.h"  // TColor

class QWidget;

// The chosen colour, or an invalid one when the user cancelled.
QColor PickOptionsColour(QWidget* parent, const QColor& current);
