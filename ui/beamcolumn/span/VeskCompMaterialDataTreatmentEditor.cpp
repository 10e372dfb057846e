/*
 * Lets the user tick which treatments apply to a span's timber, steel or concrete data, one grid
 * row per treatment. InitialiseControls picks the material family, takes the snapshot, finds the
 * data and adds the treatments on offer; FillRows then builds the grid from the data. A tick goes
 * straight into its treatment, and the two buttons set them all and rebuild the grid. p_Filling
 * separates ticks by the user from changes made while filling.
 */
#include "VeskCompMaterialDataTreatmentEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskEditorsCommand.h"
#include "VeskMaterialData.h"

TFormVeskCompMaterialDataTreatmentEditor::TFormVeskCompMaterialDataTreatmentEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompMaterialDataTreatmentEditor"));
  helpKeyword = QStringLiteral("CC_Treatment_Definitions");
  auto* main = new QVBoxLayout(PanelMain);
  StringGrid = new QTableWidget(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setColumnCount(3);
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Stops typing into the cells; the boxes in the "Apply" column can still be ticked.
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid->verticalHeader()->hide();
  StringGrid->setMinimumSize(320, 200);
  // The name takes what the number and "Apply" leave, whatever the grid's
  // width or a scroll bar takes.
  QHeaderView* header = StringGrid->horizontalHeader();
  // Lowered so that the number column can be as narrow as the 20 pixels showEvent gives it.
  header->setMinimumSectionSize(20);
  header->setSectionResizeMode(0, QHeaderView::Fixed);
  header->setSectionResizeMode(1, QHeaderView::Stretch);
  header->setSectionResizeMode(2, QHeaderView::Fixed);
  main->addWidget(StringGrid);
  auto* buttons = new QHBoxLayout;
  btnSelectAllReports = new QPushButton(QStringLiteral("\u2713"), PanelMain);
  btnSelectAllReports->setObjectName(QStringLiteral("btnSelectAllReports"));
  btnSelectAllReports->setToolTip(QStringLiteral("select all"));
  btnUnselectAllReports = new QPushButton(QStringLiteral("\u2717"), PanelMain);
  btnUnselectAllReports->setObjectName(QStringLiteral("btnUnselectAllReports"));
  btnUnselectAllReports->setToolTip(QStringLiteral("unselect all"));
  for (QPushButton* b : {btnSelectAllReports, btnUnselectAllReports}) {
    // Keeps Enter in the dialog from pressing one of these buttons.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  main->addLayout(buttons);
  connect(btnSelectAllReports, &QPushButton::clicked, this, [this] { btnSelectAllReportsClick(); });
  connect(btnUnselectAllReports, &QPushButton::clicked, this, [this] { btnUnselectAllReportsClick(); });
  // itemChanged also comes for items set by code, so rows being filled are skipped, and just the
  // "Apply" column is stored.
  connect(StringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!p_Filling && item->column() == 2) StringGridCheckBoxClick(item->row());
  });
}

void TFormVeskCompMaterialDataTreatmentEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  // Indexes the captions and snapshot kinds below, both in the order timber, steel, concrete. A
  // value outside is pulled to the nearest end: -1 becomes 0 and 5 becomes 2.
  const int type = std::clamp(spanMaterialType, 0, 2);
  const char* const captions[] = {"Timber data treatment editor", "Steel data treatment editor",
                                  "Concrete data treatment editor"};
  setWindowTitle(QString::fromLatin1(captions[type]));
  const int kinds[] = {urest_TimberDataTreatments, urest_SteelDataTreatments, urest_ConcreteDataTreatments};
  TakeSnapshot(kinds[type]);
  VeskCompMaterialDataClass* material = target().materialData();
  // Stays null without material data; the grid then shows its one empty row and the handlers do
  // nothing.
  p_Data = material ? FamilyData(*material, type) : nullptr;
  // Every treatment the library offers the material, after the snapshot:
  // Cancel takes the ones added back.
  if (p_Data) p_Data->OfferTreatmentsOf(FamilyMaterial(*material, type), SpanMaterialTypeSet(type));
  StringGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Apply")});
  FillRows();
}

void TFormVeskCompMaterialDataTreatmentEditor::FillRows() {
  p_Filling = true;
  const int n = p_Data ? p_Data->numberOfTreatments() : 0;
  StringGrid->clearContents();
  // One empty row when there is no treatment.
  StringGrid->setRowCount(std::max(n, 1));
  // Treatments count from 1 and grid rows from 0, so treatment 3 stands in row 2.
  for (int i = 1; i <= n; ++i) {
    VeskMaterialTreatmentClass* t = p_Data->GetTreatment(i);
    auto* number = new QTableWidgetItem(QString::number(i));
    number->setTextAlignment(Qt::AlignCenter);
    StringGrid->setItem(i - 1, 0, number);
    StringGrid->setItem(i - 1, 1, new QTableWidgetItem(t->treatmentName()));
    auto* apply = new QTableWidgetItem;
    apply->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    apply->setCheckState(t->toApply() ? Qt::Checked : Qt::Unchecked);
    StringGrid->setItem(i - 1, 2, apply);
  }
  p_Filling = false;
}

// The row test also turns away the empty row shown when there are no treatments, as row 0 is not
// below a count of 0.
void TFormVeskCompMaterialDataTreatmentEditor::StringGridCheckBoxClick(int row) {
  if (!p_Data || row < 0 || row >= p_Data->numberOfTreatments()) return;
  QTableWidgetItem* item = StringGrid->item(row, 2);
  if (item) p_Data->GetTreatment(row + 1)->setToApply(item->checkState() == Qt::Checked);
}

// Changes the data first and then rebuilds the grid from it, so no tick has to be written back.
void TFormVeskCompMaterialDataTreatmentEditor::SetAll(bool apply) {
  if (!p_Data) return;
  for (int i = 1; i <= p_Data->numberOfTreatments(); ++i) p_Data->GetTreatment(i)->setToApply(apply);
  FillRows();
}

void TFormVeskCompMaterialDataTreatmentEditor::btnSelectAllReportsClick() { SetAll(true); }
void TFormVeskCompMaterialDataTreatmentEditor::btnUnselectAllReportsClick() { SetAll(false); }

// The "Apply" column fits its heading plus the margin on both sides, but is at least 50 wide: a
// need of 44 gives 50, one of 62 gives 62. The stretched name column takes the rest.
void TFormVeskCompMaterialDataTreatmentEditor::showEvent(QShowEvent* event) {
  TFormVeskCompSectionDataEditor::showEvent(event);
  StringGrid->setColumnWidth(0, 20);
  const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, StringGrid->horizontalHeader());
  StringGrid->setColumnWidth(
      2, std::max(50, StringGrid->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Apply")) + margin));
}

bool RunCompMaterialDataTreatmentEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompMaterialDataTreatmentEditor dialog(host.owner);
  // The family has to be set before InitialiseData, because the caption, the snapshot and the data
  // chosen all depend on it.
  dialog.spanMaterialType = CompSectionHandOver().spanMaterialType;
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}
