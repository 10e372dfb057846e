/*
 * Builds two captioned groups of read-only X and Y boxes in one row and hands the new widgets back
 * through the references in the caller's struct.
 */
#include "VeskPlanPointGroups.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

QLineEdit* ReadOnlyNumberBox(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(name));
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  return e;
}

void AddPlanPointGroups(QWidget* parent, QBoxLayout* into, const QString& title, const QString& xCaption,
                        const QString& yCaption, const VeskPlanPointGroups& g) {
  auto* row = new QHBoxLayout;
  // The struct is const but its members are references, so these assignments reach the caller's
  // own pointers. Both groups start with the same title.
  auto group = [&](QGroupBox*& box, QLineEdit*& x, QLineEdit*& y, const char* xName, const char* yName) {
    box = new QGroupBox(title, parent);
    auto* f = new QFormLayout(box);
    x = ReadOnlyNumberBox(box, xName);
    y = ReadOnlyNumberBox(box, yName);
    f->addRow(xCaption, x);
    f->addRow(yCaption, y);
    row->addWidget(box);
  };
  group(g.first, g.x1, g.y1, "ebX1", "ebY1");
  group(g.second, g.x2, g.y2, "ebX2", "ebY2");
  into->addLayout(row);
}
