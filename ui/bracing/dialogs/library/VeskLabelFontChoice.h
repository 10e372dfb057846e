#pragma once
// The common font dialog on a saved label font.
class QWidget;
class VeskFontClass;

// True when the dialog was confirmed; the font then holds the choice.
bool ChooseLabelFont(QWidget* owner, VeskFontClass* font);
