/*
 * Lets the user tick revisions in a table and writes each tick straight into the revision's
 * selected flag. InitialiseControls first copies the flags into p_Flags and then fills the table;
 * done() writes the copy back unless the dialog was accepted. Table rows count from 0 and
 * revisions from 1, so row 0 stands for revision 1. While p_Filling is set, changes made to the
 * table by code are not taken for ticks by the user.
 */
#include "VeskRevisionSelector.h"

#include "VeskEditControls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskModel.h"
#include "VeskRevision.h"

TFormVeskRevisionSelector::TFormVeskRevisionSelector(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskRevisionSelector"));
  setWindowTitle(QStringLiteral("Revision selector"));
  helpKeyword = QStringLiteral("CS_Project_Revisions");
  auto* layout = new QVBoxLayout(PanelMain);
  layout->addWidget(new QLabel(QStringLiteral("Revisions"), PanelMain));
  StringGrid = new QTableWidget(1, 3, PanelMain);
  StringGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Apply")});
  StringGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  StringGrid->setItemDelegateForColumn(colApply, new TVeskCentredCheckDelegate(StringGrid));
  StringGrid->verticalHeader()->hide();
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(StringGrid);
  auto* buttons = new QHBoxLayout;
  btnSelectAllReports = new QPushButton(QStringLiteral("Select all"), PanelMain);
  btnUnselectAllReports = new QPushButton(QStringLiteral("Unselect all"), PanelMain);
  for (QPushButton* b : {btnSelectAllReports, btnUnselectAllReports}) {
    // In a dialog, push buttons are auto-default, so Enter could press one of these instead of the
    // dialog's own default button.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(btnSelectAllReports, &QPushButton::clicked, this, &TFormVeskRevisionSelector::btnSelectAllReportsClick);
  connect(btnUnselectAllReports, &QPushButton::clicked, this, &TFormVeskRevisionSelector::btnUnselectAllReportsClick);
  // A tick sets its revision's flag at once.
  connect(StringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    VeskModelClass* model = jobModel();
    // The row test also covers the placeholder row of an empty job: with 0 revisions, row 0 is
    // already out of range and GetRevision is not called.
    if (p_Filling || !model || item->column() != colApply || item->row() >= model->numberOfRevisions()) return;
    model->GetRevision(item->row() + 1)->setSelected(item->checkState() == Qt::Checked);
  });
  resize(360, 320);
}

// Null when no model is set or when it is of another class; the callers treat both as nothing to
// edit.
VeskModelClass* TFormVeskRevisionSelector::jobModel() const { return dynamic_cast<VeskModelClass*>(veskModel()); }

void TFormVeskRevisionSelector::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskModelClass* model = jobModel();
  const int count = model ? model->numberOfRevisions() : 0;
  p_Flags.clear();
  // The copy has to be taken before the user can tick anything, because ticks change the revisions
  // at once and done() has no other source for the old state.
  for (int i = 1; i <= count; ++i) p_Flags.push_back(model->GetRevision(i)->selected());
  // Putting items into the table raises itemChanged, which would otherwise run the tick handler
  // for half-filled rows.
  p_Filling = true;
  StringGrid->clearContents();
  // A job without revisions shows one empty row.
  StringGrid->setRowCount(std::max(1, count));
  for (int row = 0; row < count; ++row) {
    const VeskRevisionClass* r = model->GetRevision(row + 1);
    StringGrid->setItem(row, colNumber, new QTableWidgetItem(QString::number(row + 1)));
    StringGrid->setItem(row, colName, new QTableWidgetItem(r->name()));
    auto* apply = new QTableWidgetItem;
    apply->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    apply->setCheckState(r->selected() ? Qt::Checked : Qt::Unchecked);
    apply->setTextAlignment(Qt::AlignCenter);
    StringGrid->setItem(row, colApply, apply);
  }
  if (count == 0)
    for (int c = colNumber; c <= colApply; ++c) {
      // The placeholder cells get no check state and no checkable flag, so the empty row shows no
      // box to tick.
      auto* empty = new QTableWidgetItem;
      empty->setFlags(Qt::ItemIsEnabled);
      StringGrid->setItem(0, c, empty);
    }
  p_Filling = false;
  SetColumnWidths();
}

void TFormVeskRevisionSelector::SetColumnWidths() {
  StringGrid->setColumnWidth(colNumber, 20);
  StringGrid->setColumnWidth(colApply, 50);
  // The name column takes what the two fixed columns leave, 20 + 50 = 70. A viewport 340 wide
  // gives it 270, and a very narrow one still gives 40.
  StringGrid->setColumnWidth(colName, std::max(40, StringGrid->viewport()->width() - 70));
}

void TFormVeskRevisionSelector::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  // The viewport gets its real width only when the dialog is laid out for showing, so the widths
  // set during filling are worked out again here.
  SetColumnWidths();
}

void TFormVeskRevisionSelector::SetAll(bool state) {
  VeskModelClass* model = jobModel();
  if (!model) return;
  // The flag is set directly on each revision, so the handler is held off while the boxes are
  // brought into line.
  p_Filling = true;
  for (int i = 1; i <= model->numberOfRevisions(); ++i) {
    model->GetRevision(i)->setSelected(state);
    if (QTableWidgetItem* apply = StringGrid->item(i - 1, colApply))
      apply->setCheckState(state ? Qt::Checked : Qt::Unchecked);
  }
  p_Filling = false;
}

void TFormVeskRevisionSelector::btnSelectAllReportsClick() { SetAll(true); }
void TFormVeskRevisionSelector::btnUnselectAllReportsClick() { SetAll(false); }

// OK, Cancel, Escape and the window's close button all end here, so one place covers every way
// out. Revisions beyond the length of p_Flags are left alone, as there is no old value for them.
void TFormVeskRevisionSelector::done(int result) {
  // Only the flags changed: they go back by position, the revisions and
  // the marks' links to them stay as they are.
  if (result != QDialog::Accepted)
    if (VeskModelClass* model = jobModel())
      for (int i = 1; i <= model->numberOfRevisions() && size_t(i) <= p_Flags.size(); ++i)
        model->GetRevision(i)->setSelected(p_Flags[size_t(i - 1)]);
  TFormVeskBaseEditor::done(result);
}

bool RunRevisionSelector(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
  TFormVeskRevisionSelector selector(owner);
  selector.InitialiseData(job, model, settings);
  // The flags are already in the model when this returns; the result tells whether they are the
  // user's choice or the restored ones.
  return selector.exec() == QDialog::Accepted;
}
