/*
 * Settles what was typed into a paste dialog's entry box when the box is left, and builds the row
 * of select buttons. Both leave functions change the stored value only when the text is accepted.
 */
#include "VeskPasteEntryBoxes.h"

#include <QBoxLayout>
#include <QStyle>
#include <QToolButton>

#include "VeskCalcEdit.h"
#include "VeskNumberEntry.h"
#include "VeskPasteObjectRules.h"

void LeavePasteCalcBox(const TVeskEntryTeller& teller, TVeskCalcEdit* edit, const QString& field, double& stored) {
  double value = stored;
  QString message;
  if (ReadPasteEntry(field, edit->text(), value, message))
    stored = value;
  else
    teller.Tell(message);
  // Runs on both paths: a refused text gives way to the last good value, an accepted expression
  // such as 1200+300 to its result.
  edit->SetValueSilently(stored);
}

void LeavePasteNumberBox(const TVeskEntryTeller& teller, QLineEdit* edit, int most, int& stored) {
  int value = stored;
  QString message;
  if (ReadPasteNumber(edit->text(), most, value, message))
    stored = value;
  else
    teller.Tell(message);
  edit->setText(QString::number(stored));
}

// The buttons come back through the two references without any connection; the caller connects
// them. The parent widget owns them.
void AddPasteSelectButtons(QWidget* parent, QBoxLayout* layout, QToolButton*& all, QToolButton*& none) {
  auto* row = new QHBoxLayout;
  all = new QToolButton(parent);
  all->setObjectName(QStringLiteral("btnSelectAll"));
  all->setIcon(parent->style()->standardIcon(QStyle::SP_DialogApplyButton));
  all->setToolTip(QStringLiteral("Select all"));
  none = new QToolButton(parent);
  none->setObjectName(QStringLiteral("btnUnselectAll"));
  none->setIcon(parent->style()->standardIcon(QStyle::SP_DialogResetButton));
  none->setToolTip(QStringLiteral("Unselect all"));
  row->addWidget(all);
  row->addWidget(none);
  row->addStretch(1);
  layout->addLayout(row);
}
