/*
 * Builds the grid and button row of a list dialog and does the steps around its entries: the
 * question before a delete, the row taken out after it, and the spelling check of names. Nothing
 * is kept between calls, so the caller's pointers, callbacks and settings carry all state.
 */
#include "VeskDraftListParts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskCellGrid.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

namespace draft_list_parts {

TVeskCellGrid* AddListGrid(QWidget* parent, QVBoxLayout* into, int columns, int numberWidth) {
  auto* grid = new TVeskCellGrid(parent);
  grid->setObjectName(QStringLiteral("StringGrid"));
  grid->SetColumns(columns);
  grid->SetNumbered(true);
  grid->SetColumnWidthPx(0, numberWidth);
  into->addWidget(grid, 1);
  return grid;
}

QHBoxLayout* AddListButtons(QWidget* parent, QVBoxLayout* into, std::initializer_list<ListButton> buttons) {
  auto* row = new QHBoxLayout;
  for (const ListButton& b : buttons) {
    *b.button = new QPushButton(QString::fromLatin1(b.caption), parent);
    if (b.name) (*b.button)->setObjectName(QLatin1String(b.name));
    (*b.button)->setAutoDefault(false);
    row->addWidget(*b.button);
    // The callback is copied into the connection, so the list of buttons need not outlive this
    // call; parent as context ends the connection when it is destroyed.
    QObject::connect(*b.button, &QPushButton::clicked, parent, b.run);
  }
  row->addStretch(1);
  into->addLayout(row);
  return row;
}

bool ConfirmDelete(QWidget* owner, const VeskSystemDataClass* settings, const QString& subject,
                   const QString& helpKeyword) {
  if (settings && !settings->systemData.ConfirmToDelete) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(settings);
  const QString question = QStringLiteral("Are you sure you wish to delete ") + subject +
                           QStringLiteral("\n\n(See Set>System>Preferences>General to remove this prompt)");
  return MessageDialogDimmed(owner, &dimmer, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) ==
         mrYes;
}

void RemoveListRow(TVeskCellGrid* grid, int row) {
  // Three rows become two through RemoveDataRow; from one row the count goes to 0 and the row
  // number is not used.
  if (grid->DataRowCount() <= 1)
    grid->SetDataRowCount(0);
  else
    grid->RemoveDataRow(row);
}

void SpellCheckNames(QWidget* owner, const VeskSystemDataClass* settings, int count,
                     const std::function<QString(int)>& nameOf, const std::function<void(int, const QString&)>& rename) {
  if (!settings || !settings->systemData.DoSpellCheck || count <= 0) return;
  QStringList names;
  for (int i = 0; i < count; ++i) names << nameOf(i);
  const QStringList checked = SpellCheckTexts(owner, names, false);
  // Names and results are matched by index, so a list of another length changes nothing.
  if (checked.size() != names.size()) return;
  for (int i = 0; i < count; ++i)
    if (checked[i] != names[i]) rename(i, checked[i].trimmed());
}

}  // namespace draft_list_parts
