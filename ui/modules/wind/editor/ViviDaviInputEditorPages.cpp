// The wind editor's mark list, its results and wind bay pages, the terrain
// and bay dialogs, and printing the calculation and the bay reports.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "VeskJob.h"
#include "VeskModel.h"
#include "VeskModulePrinting.h"
#include "VeskPaintBoxView.h"
#include "VeskPrinters.h"
#include "VeskReportPage.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"
#include "ViviDaviBay.h"
#include "ViviDaviBayCollectionH.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBayEditor.h"
#include "ViviDaviBayReport.h"
#include "ViviDaviCopyCurrentMember.h"
#include "ViviDaviCreateNewMember.h"
#include "ViviDaviDefaultModelForms.h"
#include "ViviDaviEntryRules.h"
#include "ViviDaviInputEditor.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviReportPages.h"
#include "ViviDaviTerrainDataEditor.h"
#include "ViviDaviViewsPage.h"

namespace {
// The role the module editor base reads the marks of the views by.
constexpr int kWindMarkRole = Qt::UserRole;
}  // namespace

// Sorts the model's own member list in place, so the order stays changed after printing. Both
// print-all paths call this after the marks are calculated. Without module settings, or without
// application settings behind them, the list keeps the order it has.
void TFrameViviDaviInputEditor::SortByPrintOrder(ViviDaviModelClass& model) const {
  if (const VeskSystemCommonDataClass* wind = moduleSettings())
    if (const VeskApplicationSettingsClass* app = wind->applicationSettings()) model.SortMemberList(app->printInOrder());
}

// ---- mark list ----

VeskMemberClass* TFrameViviDaviInputEditor::selectedMember() const { return SelectedListedMark(); }

// Rebuilds both widgets from nothing, with members counted from 1. Each item holds a bare pointer
// to its mark and does not own it, so the views have to be filled again once marks are added or
// removed. Without a model both widgets end up empty, while the count label is still refreshed.
void TFrameViviDaviInputEditor::FillViews() {
  VeskCommonBaseModelClass* model = moduleModel();
  NumMarksLabel->setText(MarksCountText());
  tvAvaliableMarks->clear();
  lvAvaliableMarks->clear();
  if (!model) return;
  // Wind marks have no alternatives: the tree is the list.
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    VeskMemberClass* mark = model->GetMember(i);
    auto* node = new QTreeWidgetItem(tvAvaliableMarks, QStringList(mark->markName()));
    // The pointer goes in as void* made from a VeskMemberClass*, so a reader must cast it back to
    // exactly that type and not straight to ViviDaviMemberClass*. The list item below follows the
    // same rule.
    node->setData(0, kWindMarkRole, QVariant::fromValue<void*>(mark));
    auto* item = new QListWidgetItem(mark->markName(), lvAvaliableMarks);
    item->setData(kWindMarkRole, QVariant::fromValue<void*>(mark));
  }
}

void TFrameViviDaviInputEditor::UpdateMarkListIcons() { ShowMarkStateIcons(); }

void TFrameViviDaviInputEditor::RefreshMarkHint() { ShowMarkHint(); }

// When the selection is not taken up, ShowMarksAsList runs in its place. The hint is refreshed in
// both cases.
void TFrameViviDaviInputEditor::ApplyMarkSelection() {
  // A click beside every item chooses nothing: the current mark stays.
  if (!ChooseMarkAsCommand(selectedMember())) ShowMarksAsList();
  RefreshMarkHint();
}

VeskMemberClass* TFrameViviDaviInputEditor::RunNewMemberForm(VeskMemberClass* lastMember) {
  return RunNewMarkForm<TFormViviDaviCreateNewMember>(lastMember);
}

// Wind marks have no alternatives, so copyAlternative is false whatever the user does. The form
// adds the copy to the wind model itself when OK is pressed, inside its own undo command. The
// pointer returned here is therefore a mark of the model and outlasts the local form.
VeskMemberClass* TFrameViviDaviInputEditor::RunCopyMemberForm(VeskMemberClass* source, bool& copyAlternative) {
  copyAlternative = false;
  TFormViviDaviCopyCurrentMember form(this);
  form.setVeskMember(source);
  form.InitialiseData(veskJob(), jobModel(), settings());
  if (form.exec() != QDialog::Accepted) return nullptr;
  return form.copiedMember();
}

bool TFrameViviDaviInputEditor::RunMemberModelEditor() {
  TFormViviDaviMemberModelEditor editor(this);
  editor.setEditModeType(fem_Create);
  editor.InitialiseData(veskJob(), jobModel(), settings());
  return editor.exec() == QDialog::Accepted;
}

int TFrameViviDaviInputEditor::CalculateAllMarks() { return CalculateAllMarksWithProgress(); }

// ---- results page ----

bool TFrameViviDaviInputEditor::DrawResults() {
  // Without a current mark or settings the page is blanked and false is returned, so an old report
  // does not stay on screen.
  ViviDaviMemberClass* mark = currentWindMember();
  VeskSystemDataClass* s = settings();
  if (!mark || !s) {
    ShowBlankResults();
    return false;
  }
  // Cleared before the report is drawn, because a print may have left the shared settings in
  // printer mode.
  s->systemData.PrintToPrinter = false;
  // The report is laid out for a page: below a page's width its tables
  // would run into each other, so a narrow page scrolls instead.
  const int width = std::max(820, sbMain->viewport()->width() - 4);
  ShowFittedResults([&](TVeskCanvas& canvas, TVeskRect& extent) {
    TVeskRect area;
    area.Create(0, 0, width, 100000);
    PrintWindBuildingReport(canvas, canvas, *s, *mark, area, extent);
    // Only Bottom keeps the value it had after the report was drawn. The other sides are set to
    // the full layout width, so the height follows the content and the width does not.
    extent.Left = 0;
    extent.Top = 0;
    extent.Right = width;
  });
  return true;
}

// ---- wind bay page ----

void TFrameViviDaviInputEditor::BuildBayPage() {
  // Builds the page once and wires its controls. The buttons and boxes are connected through
  // clicked, which Qt emits for the user's action and not for setChecked. That matters here: the
  // defaults are set before pbDrawBay exists, and PaintBay uses it unchecked.
  tsWindBay = new QWidget(pcRight);
  tsWindBay->setObjectName(QStringLiteral("tsWindBay"));
  auto* v = new QVBoxLayout(tsWindBay);
  auto* top = new QGridLayout;
  auto* location = new QGroupBox(QStringLiteral("Bay location"), tsWindBay);
  auto* l = new QVBoxLayout(location);
  rbHorizontal = new QRadioButton(QStringLiteral("Horizontal"), location);
  rbVertical = new QRadioButton(QStringLiteral("Vertical"), location);
  rbVertical->setChecked(true);
  l->addWidget(rbHorizontal);
  l->addWidget(rbVertical);
  for (QRadioButton* r : {rbHorizontal, rbVertical})
    connect(r, &QRadioButton::clicked, this, [this] {
      // Changing the direction swaps the whole bay collection, so the list is filled again and its
      // first bay becomes current before the repaint.
      FillWindBayList();
      PaintBay();
    });
  top->addWidget(location, 0, 0, 3, 1);
  top->addWidget(new QLabel(QStringLiteral("Wind bay"), tsWindBay), 0, 1);
  cbWindBay = new QComboBox(tsWindBay);
  cbWindBay->setObjectName(QStringLiteral("cbWindBay"));
  // The activated signal comes only from the user's choice, not from FillWindBayList filling the
  // box. The chosen bay is stored both here and in the mark, and the two must stay equal. Without
  // a bay the description is empty and the distance shows 0. The drawing is only repainted, at the
  // scale already fitted.
  connect(cbWindBay, &QComboBox::activated, this, [this] {
    p_CurrentWindBay = static_cast<ViviDaviBayClass*>(cbWindBay->currentData().value<void*>());
    if (ViviDaviMemberClass* m = currentWindMember()) m->setCurrentWindBay(p_CurrentWindBay);
    ebBayDescription->setText(p_CurrentWindBay ? p_CurrentWindBay->description() : QString());
    ebBayDistance->setText(QString::number(p_CurrentWindBay ? p_CurrentWindBay->distance() : 0));
    PaintBay();
  });
  top->addWidget(cbWindBay, 0, 2);
  top->addWidget(new QLabel(QStringLiteral("Description"), tsWindBay), 1, 1);
  ebBayDescription = new QLineEdit(tsWindBay);
  ebBayDescription->setReadOnly(true);
  top->addWidget(ebBayDescription, 1, 2);
  top->addWidget(new QLabel(QStringLiteral("Distance"), tsWindBay), 2, 1);
  ebBayDistance = new QLineEdit(tsWindBay);
  ebBayDistance->setObjectName(QStringLiteral("ebBayDistance"));
  ebBayDistance->setReadOnly(true);
  top->addWidget(ebBayDistance, 2, 2);
  auto* force = new QGroupBox(QStringLiteral("Force type"), tsWindBay);
  auto* f = new QVBoxLayout(force);
  const char* forces[] = {"Serviceability", "Permissible", "Ultimate"};
  for (int i = 0; i < 3; ++i) {
    rbForce[i] = new QRadioButton(QLatin1String(forces[i]), force);
    f->addWidget(rbForce[i]);
    connect(rbForce[i], &QRadioButton::clicked, this, [this] { PaintBay(); });
  }
  // Ultimate, index 2, is also what BaySelection falls back on, just as Wall A, index 0, is for
  // the walls. Change the default and the fallback together.
  rbForce[2]->setChecked(true);
  top->addWidget(force, 0, 3, 3, 1);
  auto* wall = new QGroupBox(QStringLiteral("Wind blowing on"), tsWindBay);
  auto* w = new QVBoxLayout(wall);
  const char* walls[] = {"Wall A", "Wall B", "Wall C", "Wall D"};
  for (int i = 0; i < 4; ++i) {
    rbWall[i] = new QRadioButton(QLatin1String(walls[i]), wall);
    w->addWidget(rbWall[i]);
    connect(rbWall[i], &QRadioButton::clicked, this, [this] { PaintBay(); });
  }
  rbWall[0]->setChecked(true);
  top->addWidget(wall, 0, 4, 3, 1);
  auto* boxes = new QVBoxLayout;
  chbIncludeInternals = new QCheckBox(QStringLiteral("Include Internals"), tsWindBay);
  chbIncludeAlternatives = new QCheckBox(QStringLiteral("Include Alternatives"), tsWindBay);
  chbShowRackingForce = new QCheckBox(QStringLiteral("Show racking force"), tsWindBay);
  for (QCheckBox* c : {chbIncludeInternals, chbIncludeAlternatives, chbShowRackingForce}) {
    boxes->addWidget(c);
    connect(c, &QCheckBox::clicked, this, [this] { PaintBay(); });
  }
  top->addLayout(boxes, 0, 5, 3, 1);
  v->addLayout(top);
  lblBayView = new QLabel(QStringLiteral("End view"), tsWindBay);
  v->addWidget(lblBayView);
  pbDrawBay = new TVeskPaintBoxView(tsWindBay);
  pbDrawBay->setObjectName(QStringLiteral("pbDrawBay"));
  pbDrawBay->box().setDoubleBuffer(true);
  // Reads the mark, the bay and the controls afresh at each paint, so the handlers above need only
  // ask for a repaint. The box is cleared first and put on screen last in every case. A mark that
  // is not calculated, or one without a bay, thus shows an empty box and not the previous drawing.
  pbDrawBay->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    ViviDaviMemberClass* m = currentWindMember();
    if (m && p_CurrentWindBay && settings() && m->calculated()) {
      const ViviDaviSelectRec select = BaySelection();
      // A vertical bay is seen from the end and a horizontal one from the side.
      // ResetDrawBayMainMode must choose its fit by the same rule, or the drawing would be scaled
      // for the other view.
      if (select.IsVerticalBay)
        m->DrawEndViewForBay(*box, *settings(), select, p_CurrentWindBay);
      else
        m->DrawSideViewForBay(*box, *settings(), select, p_CurrentWindBay);
    }
    box->UpdateScreen();
  };
  v->addWidget(pbDrawBay, 1);
  // The bay's extent is fitted again whenever the box takes a new size.
  pbDrawBay->installEventFilter(this);
}

// Turns the radio buttons into their indexes in the order BuildBayPage made them. Permissible with
// Wall C, for example, gives force 1 and wall 2. Reordering the captions there changes what these
// numbers mean.
ViviDaviSelectRec TFrameViviDaviInputEditor::BaySelection() const {
  int force = 2, wall = 0;
  for (int i = 0; i < 3; ++i)
    if (rbForce[i]->isChecked()) force = i;
  for (int i = 0; i < 4; ++i)
    if (rbWall[i]->isChecked()) wall = i;
  return wind_entries::BaySelection(force, wall, chbIncludeAlternatives->isChecked(),
                                    chbIncludeInternals->isChecked(), chbShowRackingForce->isChecked(),
                                    rbVertical->isChecked());
}

// Fills the list for the chosen direction and makes its first bay current, so an earlier choice is
// dropped. Editing the bays must be followed by this call, which replaces the pointers held by the
// list and by p_CurrentWindBay.
void TFrameViviDaviInputEditor::FillWindBayList() {
  ViviDaviMemberClass* m = currentWindMember();
  const bool vertical = rbVertical->isChecked();
  // Holds back the combo box's signals until the function returns, so no listener sees a
  // half-filled list.
  const QSignalBlocker b(cbWindBay);
  cbWindBay->clear();
  ViviDaviBayCollectionClass* bays = nullptr;
  // The two collections are different classes, so one arm is cast to their common base to give the
  // conditional a single type.
  if (m) bays = vertical ? static_cast<ViviDaviBayCollectionClass*>(m->bayCollectionV()) : m->bayCollectionH();
  for (int i = 1; bays && i <= bays->numberOfWindBays(); ++i)
    cbWindBay->addItem(bays->GetWindBay(i)->name(), QVariant::fromValue<void*>(bays->GetWindBay(i)));
  cbWindBay->setCurrentIndex(cbWindBay->count() > 0 ? 0 : -1);
  // Items are added only from a collection that exists, so a count above 0 means bays is not null
  // here. An empty list clears the current bay in the mark as well.
  p_CurrentWindBay = cbWindBay->count() > 0 ? bays->GetWindBay(1) : nullptr;
  if (m) m->setCurrentWindBay(p_CurrentWindBay);
  ebBayDescription->setText(p_CurrentWindBay ? p_CurrentWindBay->description() : QString());
  ebBayDistance->setText(QString::number(p_CurrentWindBay ? p_CurrentWindBay->distance() : 0));
  lblBayView->setText(vertical ? QStringLiteral("End view") : QStringLiteral("Side view"));
  // The direction may have changed with the list, and the two views are fitted differently, so the
  // scale is worked out again.
  ResetDrawBayMainMode();
}

// The order counts: the box takes the widget's present size, then the mark sets the extent for the
// view, and Rescale comes last, when both are known. Without a mark or settings the old scale
// stays and only a repaint is asked for.
void TFrameViviDaviInputEditor::ResetDrawBayMainMode() {
  ViviDaviMemberClass* m = currentWindMember();
  TVeskPaintBox& box = pbDrawBay->box();
  if (m && settings()) {
    box.SetBounds(0, 0, pbDrawBay->width(), pbDrawBay->height());
    if (rbVertical->isChecked())
      m->SetPaintBoxEW(box, settings(), 1.2);
    else
      m->SetPaintBoxSW(box, settings(), 1.2);
    box.Rescale();
  }
  pbDrawBay->update();
}

// Only schedules the paint. Qt merges several requests made before the next paint event into one,
// so calling this more than once for a single change costs little.
void TFrameViviDaviInputEditor::PaintBay() { pbDrawBay->update(); }

// ---- dialogs ----

void TFrameViviDaviInputEditor::EditTerrainData() {
  // Leaves before the dimmer is shown, so each ShowDimmer has its ReleaseDimmer.
  if (!wind_entries::CanSetTerrain(currentWindMember())) return;
  ShowDimmer();
  int result = QDialog::Rejected;
  // When runTerrainEditor is set it stands in for the dialog and must return a QDialog result
  // code, since the code below compares it with Accepted.
  if (runTerrainEditor) {
    result = runTerrainEditor();
  } else {
    TFormViviDaviTerrainDataEditor dialog(this);
    dialog.InitialiseData(veskJob(), jobModel(), settings());
    result = dialog.exec();
  }
  ReleaseDimmer();
  if (result == QDialog::Accepted) FrameViews->ShowNorthPoint();
  // Cancelled or not, the building is worked out again.
  CalculateMember();
}

void TFrameViviDaviInputEditor::EditWindBays() {
  if (!wind_entries::CanSetBays(currentWindMember())) return;
  ShowDimmer();
  int result = QDialog::Rejected;
  if (runBayEditor) {
    result = runBayEditor();
  } else {
    TFormViviDaviBayEditor dialog(this);
    dialog.InitialiseData(veskJob(), jobModel(), settings());
    result = dialog.exec();
  }
  ReleaseDimmer();
  // Only accepted changes refill the bay list and redraw. The calculation below runs after Cancel
  // too.
  if (result == QDialog::Accepted) {
    FillWindBayList();
    RefreshDrawings();
  }
  CalculateMember();
}

// ---- printing ----

void TFrameViviDaviInputEditor::CallPrintingProcedure(bool printAll, TVeskCanvas& measure) {
  ViviDaviModelClass* model = windModel();
  ViviDaviMemberClass* mark = currentWindMember();
  VeskSystemDataClass* s = settings();
  // Printing all marks works without a current mark, while printing one needs it.
  if (!model || !s || (!printAll && !mark)) return;
  if (printAll) {
    // A zero result stops the print before a document is begun. Sorting comes after the
    // calculation, just before the pages are made.
    if (!CalculateAllMarks()) return;
    SortByPrintOrder(*model);
  }
  TReportRun run;
  if (!PrepareReportRun(run, measure)) return;
  TPrinter& printer = *run.printer;
  run.member = printAll ? nullptr : mark;
  printer.BeginDocDC(run.devMode);
  // The canvas is taken only after BeginDocDC has started the document with the run's device mode.
  run.canvas = &printer.Canvas();
  PrintWindCalculations(run, *model, printAll ? nullptr : mark);
  printer.EndDoc();
  // Draws the screen report again, which also clears the PrintToPrinter flag.
  DrawResults();
}

bool TFrameViviDaviInputEditor::PrintBayReport(bool toPrinter, bool printAll) {
  ViviDaviModelClass* model = windModel();
  ViviDaviMemberClass* mark = currentWindMember();
  VeskSystemDataClass* s = settings();
  // A current mark and bay are needed even when all marks are printed, because both are passed on
  // to the report.
  if (!model || !s || !mark || !p_CurrentWindBay) return false;
  // Read once, so every page of the report uses the same force, wall and options.
  const ViviDaviSelectRec select = BaySelection();
  bool printed = false;
  // When printBayPages is set it replaces the whole branch below, including the calculation and
  // the sorting for all marks.
  if (printBayPages) {
    printed = printBayPages(select, p_CurrentWindBay, printAll);
  } else {
    if (printAll) {
      if (!CalculateAllMarks()) return false;
      SortByPrintOrder(*model);
    }
    printed = PrintModulePages(this, *s, mark->markName(), toPrinter, rt_WindCalculation, helpKeyword,
                               [&](TReportRun& run) {
                                 run.job = dynamic_cast<const VeskJobClass*>(veskJob());
                                 run.model = dynamic_cast<VeskModelClass*>(jobModel());
                                 PrintWindBayReport(run, *model, mark, select, p_CurrentWindBay, printAll);
                               });
  }
  // However the print ended, the screen draws at its own scale again.
  s->systemData.PixelsPerInch = 1;
  s->systemData.PrintToPrinter = false;
  DoOnActivateMDTime();
  return printed;
}
