#pragma once
// The two points of a measure or a dimension side by side: a group each,
// its plane X and Y in read-only boxes named ebX1, ebY1, ebX2, ebY2.
#include <QString>

class QBoxLayout;
class QGroupBox;
class QLineEdit;
class QWidget;

struct VeskPlanPointGroups {
  QGroupBox*& first;
  QGroupBox*& second;
  QLineEdit*& x1;
  QLineEdit*& y1;
  QLineEdit*& x2;
  QLineEdit*& y2;
};
// Fills the dialog's fields the groups name. title: the groups' caption
// until a point is shown; xCaption, yCaption the boxes' labels.
void AddPlanPointGroups(QWidget* parent, QBoxLayout* into, const QString& title, const QString& xCaption,
                        const QString& yCaption, const VeskPlanPointGroups& fields);
// A read-only number box, right-aligned.
QLineEdit* ReadOnlyNumberBox(QWidget* parent, const char* name);
