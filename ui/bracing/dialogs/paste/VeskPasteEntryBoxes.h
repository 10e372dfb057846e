#pragma once
// What the paste dialogs' boxes share: leaving a calculator box or the
// number of copies (a refusal told, the stored value shown again), and the
// "Select all" and "Unselect all" buttons of the paste data dialogs.
#include <QString>

class QBoxLayout;
class QLineEdit;
class QToolButton;
class QWidget;
class TVeskCalcEdit;
struct TVeskEntryTeller;

void LeavePasteCalcBox(const TVeskEntryTeller& teller, TVeskCalcEdit* edit, const QString& field, double& stored);
void LeavePasteNumberBox(const TVeskEntryTeller& teller, QLineEdit* edit, int most, int& stored);
// The two buttons, in a row of their own under the boxes.
void AddPasteSelectButtons(QWidget* parent, QBoxLayout* layout, QToolButton*& all, QToolButton*& none);
// A distance as the boxes show it: whole millimetres.
inline QString PasteWholeText(double value) { return QString::number(value, 'f', 0); }
