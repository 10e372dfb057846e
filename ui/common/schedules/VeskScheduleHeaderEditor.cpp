/*
 * Edits the captions and alignments of a schedule's column headers in a table, one row per header.
 * InitialiseControls copies the headers into the cells, where edits stay until ApplyHeaders writes
 * the rows back. That happens on OK and at the end of a spell check. HeaderOfRow ties rows to
 * headers, and its null result lets the other methods skip the placeholder row of an empty list.
 */
#include "VeskScheduleHeaderEditor.h"

#include <QComboBox>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"

namespace {
// In the order of the drop-down.
constexpr TAlignment kHeaderAlignments[3] = {taLeftJustify, taCenter, taRightJustify};
// Parallel to kHeaderAlignments, so both arrays must keep the same order and length. The texts are
// also what ApplyHeaders matches the drop-down's choice against.
const char* const kHeaderAlignmentTexts[3] = {"Left Justify", "Center", "Right Justify"};
}  // namespace

QString TFormVeskScheduleHeaderEditor::AlignmentText(TAlignment alignment) {
  for (int i = 0; i < 3; ++i)
    if (kHeaderAlignments[i] == alignment) return QString::fromLatin1(kHeaderAlignmentTexts[i]);
  // An alignment that is not in the table is shown as "Left Justify", and OK then stores left
  // alignment for that header.
  return QString::fromLatin1(kHeaderAlignmentTexts[0]);
}

TFormVeskScheduleHeaderEditor::TFormVeskScheduleHeaderEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskScheduleHeaderEditor"));
  setWindowTitle(QStringLiteral("Schedule header editor"));
  helpKeyword = QStringLiteral("CS_Revision_Chart_Headers");
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new QTableWidget(1, 4, PanelMain);
  StringGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("Column name"),
                                         QStringLiteral("Column captions on schedule"), QStringLiteral("Alignment")});
  StringGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  StringGrid->verticalHeader()->hide();
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
  layout->addWidget(StringGrid);
  btnSpellCheck = new QPushButton(QStringLiteral("Spell check"), PanelMain);
  btnSpellCheck->setAutoDefault(false);
  layout->addWidget(btnSpellCheck, 0, Qt::AlignLeft);
  connect(btnSpellCheck, &QPushButton::clicked, this, &TFormVeskScheduleHeaderEditor::ActionSpellCheckExecute);
  // The first argument of the signal is the new current row. It is -1 when no cell is current, and
  // HeaderOfRow answers null for that as well as for the placeholder row.
  connect(StringGrid, &QTableWidget::currentCellChanged, this,
          [this](int row) { btnSpellCheck->setEnabled(scheduleSystemData && HeaderOfRow(row)); });
  resize(560, 260);
}

// Rows count from 0 and headers from 1, so row 2 gives header 3. Without settings, or for a row
// outside the list, the result is null.
VeskScheduleHeaderClass* TFormVeskScheduleHeaderEditor::HeaderOfRow(int row) const {
  if (!scheduleSystemData || row < 0) return nullptr;
  return row < scheduleSystemData->numberOfScheduleHeaders() ? scheduleSystemData->GetScheduleHeader(row + 1)
                                                              : nullptr;
}

void TFormVeskScheduleHeaderEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  const int count = scheduleSystemData ? scheduleSystemData->numberOfScheduleHeaders() : 0;
  StringGrid->clearContents();
  // An empty list keeps one empty row.
  StringGrid->setRowCount(std::max(1, count));
  for (int row = 0; row < count; ++row) {
    const VeskScheduleHeaderClass* h = HeaderOfRow(row);
    auto* number = new QTableWidgetItem(QString::number(row + 1));
    number->setFlags(Qt::ItemIsEnabled);
    StringGrid->setItem(row, colNumber, number);
    auto* name = new QTableWidgetItem(h->name());
    // Number and name can't be edited, since they lack the editable flag; the caption item keeps
    // the default flags and can be typed into.
    name->setFlags(Qt::ItemIsEnabled);
    name->setBackground(palette().button());
    name->setToolTip(h->name());
    StringGrid->setItem(row, colName, name);
    auto* caption = new QTableWidgetItem(h->captionText());
    caption->setToolTip(h->captionText());
    StringGrid->setItem(row, colCaption, caption);
    // The alignment lives in this box and not in a table item, so it has to be read back through
    // cellWidget().
    auto* alignment = new QComboBox(StringGrid);
    for (const char* t : kHeaderAlignmentTexts) alignment->addItem(QString::fromLatin1(t));
    alignment->setCurrentText(AlignmentText(h->captionAlignment()));
    StringGrid->setCellWidget(row, colAlignment, alignment);
  }
  for (int c = colNumber; c <= colAlignment; ++c)
    if (count == 0) {
      auto* empty = new QTableWidgetItem;
      empty->setFlags(Qt::ItemIsEnabled);
      StringGrid->setItem(0, c, empty);
    }
  // Filling need not change the current cell, so the button's state is set here as well as by the
  // signal.
  btnSpellCheck->setEnabled(count > 0);
  SetColumnWidths();
  MarkMisspeltCells(StringGrid, colCaption);
}

void TFormVeskScheduleHeaderEditor::SetColumnWidths() {
  StringGrid->setColumnWidth(colNumber, 20);
  StringGrid->setColumnWidth(colCaption, 200);
  StringGrid->setColumnWidth(colAlignment, 85);
  // The name column takes the rest of the width: a viewport of 540 leaves 540 - 305 = 235. It
  // never goes below 40.
  StringGrid->setColumnWidth(colName, std::max(40, StringGrid->viewport()->width() - 20 - 200 - 85));
}

void TFormVeskScheduleHeaderEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  // The viewport's final width is known only once the dialog is being shown, so the earlier split
  // is redone.
  SetColumnWidths();
}

void TFormVeskScheduleHeaderEditor::ApplyHeaders() {
  for (int row = 0; row < StringGrid->rowCount(); ++row) {
    VeskScheduleHeaderClass* h = HeaderOfRow(row);
    if (!h) continue;
    // Untrimmed; the header keeps at most 60 characters.
    if (const QTableWidgetItem* caption = StringGrid->item(row, colCaption)) h->setCaptionText(caption->text());
    // If the cell holds no box, the text stays empty, matches none of the three texts and leaves
    // the header's alignment as it was.
    const auto* box = qobject_cast<QComboBox*>(StringGrid->cellWidget(row, colAlignment));
    const QString text = box ? box->currentText() : QString();
    for (int i = 0; i < 3; ++i)
      if (text.compare(QString::fromLatin1(kHeaderAlignmentTexts[i]), Qt::CaseInsensitive) == 0)
        h->setCaptionAlignment(kHeaderAlignments[i]);
  }
}

// The texts go to the checker as one list, and rows remembers where each came from, because
// skipped rows would make list index and row number differ. ApplyHeaders at the end writes the
// caption and alignment of every row with a header, including rows the checker did not change.
void TFormVeskScheduleHeaderEditor::SpellCheckHeaders(bool explicitCheck) {
  QStringList texts;
  QList<int> rows;
  for (int row = 0; row < StringGrid->rowCount(); ++row)
    if (HeaderOfRow(row) && StringGrid->item(row, colCaption)) {
      texts << StringGrid->item(row, colCaption)->text();
      rows << row;
    }
  const QStringList checked = SpellCheckTexts(this, texts, explicitCheck);
  // The result is matched by position, and if it is shorter than the list sent, the remaining
  // captions keep their text.
  for (int i = 0; i < rows.size() && i < checked.size(); ++i) StringGrid->item(rows[i], colCaption)->setText(checked[i]);
  MarkMisspeltCells(StringGrid, colCaption);
  ApplyHeaders();
}

void TFormVeskScheduleHeaderEditor::ActionSpellCheckExecute() {
  if (scheduleSystemData) SpellCheckHeaders(true);
}

void TFormVeskScheduleHeaderEditor::ActionOKExecute() {
  // Both branches end in ApplyHeaders, so the headers are up to date before the base class carries
  // on with OK.
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheckHeaders(false);
  else ApplyHeaders();
  TFormVeskBaseEditor::ActionOKExecute();
}
