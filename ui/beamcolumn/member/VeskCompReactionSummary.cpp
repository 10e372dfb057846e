/*
 * Draws the model's reaction report as a picture for the screen, sends the same report to printer
 * or PDF, and opens this summary and the detailed results viewer for the input editor. The screen
 * path calls PrintCompReactionReport on an image, while printing goes through the drawer
 * registered for rt_CompReactions. Both paths work on print state shared in systemData, which the
 * screen path borrows and gives back. The marks are calculated before the form opens, so the form
 * itself only draws.
 */
#include "VeskCompReactionSummary.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include "CompReactionReport.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMemberDrawingRules.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompResultsViewer.h"
#include "VeskCompStressDiagramsViewer.h"
#include "VeskJob.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModulePrinting.h"
#include "VeskPageBorder.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskSystemData.h"
#include "VeskSystemPrintDataEditor.h"

TFormVeskCompReactionSummary::TFormVeskCompReactionSummary(QWidget* parent) : TFormVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompReactionSummary"));
  setWindowTitle(QStringLiteral("Member reaction summary"));
  helpKeyword = QStringLiteral("Member_reaction_summary");
  setWindowState(Qt::WindowMaximized);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  connect(btnClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  btnPrint = new QPushButton(QStringLiteral("&Print"), this);
  // The menu is created further down; the lambda reads ppmPrint only when clicked, by which time
  // it is set.
  connect(btnPrint, &QPushButton::clicked, this, [this] { ppmPrint->popup(QCursor::pos()); });
  auto* viewAs = new QGroupBox(QStringLiteral(" &View as "), this);
  auto* viewLayout = new QHBoxLayout(viewAs);
  rbFactored = new QRadioButton(QStringLiteral("Factored summary"), viewAs);
  rbUnfactored = new QRadioButton(QStringLiteral("Unfactored summary"), viewAs);
  viewLayout->addWidget(rbFactored);
  viewLayout->addWidget(rbUnfactored);
  cbCombine = new QCheckBox(QStringLiteral("Combine load cases"), this);
  // Redrawing needs no calculation: the marks were calculated before.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{rbFactored, rbUnfactored, cbCombine})
    connect(b, &QAbstractButton::clicked, this, [this] { DrawSummary(); });
  for (QWidget* w : std::initializer_list<QWidget*>{btnClose, btnPrint, viewAs, cbCombine}) top->addWidget(w);
  top->addStretch(1);
  layout->addLayout(top);
  // Sets sbMain through the argument as well as returning the label; InitialiseControls and
  // showEvent rely on both being in place.
  pbMain = AddCompViewerPage(*this, *layout, sbMain);

  ppmPrint = new QMenu(this);
  const struct {
    const char* caption;
    Print which;
  } reports[] = {{"Factored summary", Print::Factored}, {"Unfactored summary", Print::Unfactored}, {"Both", Print::Both}};
  for (const auto& r : reports) {
    QMenu* sub = ppmPrint->addMenu(QLatin1String(r.caption));
    // Copied to a local so that the lambdas capture the value: the reports array is gone once the
    // constructor returns, long before a menu entry is chosen.
    const Print which = r.which;
    connect(sub->addAction(QStringLiteral("To printer")), &QAction::triggered, this,
            [this, which] { PrintSummary(which, true); });
    // The suite's own PDF file is always there to print to.
    QAction* pdf = sub->addAction(QStringLiteral("To PDF"));
    toPDF.append(pdf);
    connect(pdf, &QAction::triggered, this, [this, which] { PrintSummary(which, false); });
  }
  ppmPrint->addSeparator();
  connect(ppmPrint->addAction(QStringLiteral("Print options")), &QAction::triggered, this, [this] {
    TFormVeskSystemPrintDataEditor editor(this);
    editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
    editor.exec();
  });
}

// Null when the form's model is not a job model or holds no beam/column model; drawing and
// printing both test for that and do nothing.
VeskCompModelClass* TFormVeskCompReactionSummary::compModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
}

void TFormVeskCompReactionSummary::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  // setChecked does not emit clicked, so nothing is drawn yet; the first drawing comes from
  // showEvent.
  rbFactored->setChecked(true);
  if (const VeskSystemDataClass* s = veskSystemData())
    sbMain->verticalScrollBar()->setSingleStep(std::max(1, int(s->systemData.ScrollIncrementSpeed)));
}

void TFormVeskCompReactionSummary::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  // Taken on the first showing only, and before DrawSummary, which uses it as the smallest picture
  // size. Later showings keep the first value.
  if (!p_Shown) p_MinimumSize = sbMain->viewport()->size();
  p_Shown = true;
  DrawSummary();
}

void TFormVeskCompReactionSummary::DrawSummary() {
  VeskSystemDataClass* s = veskSystemData();
  VeskCompModelClass* model = compModel();
  if (!s || !model) return;
  ++drawings;
  // The screen picture borrows the shared print flags and counters; they go
  // back as they were, also when the report raises.
  CompPrintSettingsScope keep(s);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // A local destructor puts the cursor back on every way out, including an exception from the
  // report.
  struct RestoreCursor {
    ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
  } restoreCursor;
  auto& sd = s->systemData;
  sd.PrintToPrinter = false;
  sd.PrintToDummyCanvas = false;
  CompReactionReportKind kind;
  kind.unfactored = rbUnfactored->isChecked();
  kind.combined = cbCombine->isChecked();
  // At least one pixel each way, because a QImage of zero width or height is null and cannot be
  // painted on.
  QSize size(std::max(1, p_MinimumSize.width()), std::max(1, p_MinimumSize.height()));
  QImage measureImage = MeasuringImage(logicalDpiX(), logicalDpiY());
  // Drawn again at the size it needs until it no longer grows.
  for (int pass = 0; pass < 4; ++pass) {
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    TVeskRect area;
    area.Create(0, 0, size.width(), size.height());
    {
      // The inner block ends both canvases before the page is copied to ScreenBitMap, so nothing
      // is still painting on the image by then.
      TVeskCanvas canvas;
      canvas.SetDevice(&page);
      TVeskCanvas measure;
      measure.SetDevice(&measureImage);
      TReportRun run;
      run.canvas = &canvas;
      run.measureCanvas = &measure;
      run.settings = s;
      run.job = dynamic_cast<const VeskJobClass*>(veskJob());
      run.model = dynamic_cast<VeskModelClass*>(veskModel());
      PrintCompReactionReport(run, *model, kind, area);
    }
    ScreenBitMap = page;
    // The report leaves the extent it used in area, and 10 pixels are added as a margin. With a
    // viewport of 800 x 600 and a report ending at 900 across and 500 down, needed is 910 x 600,
    // so a second pass draws at that size. After four passes the last picture is shown, whether or
    // not it still wanted to grow.
    const QSize needed(std::max(p_MinimumSize.width(), area.Right + 10),
                       std::max(p_MinimumSize.height(), area.Bottom + 10));
    if (needed.width() <= size.width() && needed.height() <= size.height()) break;
    // Takes the larger value in each direction, so the page never shrinks from one pass to the
    // next and the loop cannot swing between two sizes.
    size = size.expandedTo(needed);
  }
  pbMain->setPixmap(QPixmap::fromImage(ScreenBitMap));
  pbMain->resize(ScreenBitMap.size());
}

bool TFormVeskCompReactionSummary::PrintSummary(Print which, bool toPrinter) {
  VeskSystemDataClass* s = veskSystemData();
  VeskCompModelClass* model = compModel();
  const TReportDispatchRow* row = ReportDispatchTable().Find(rt_CompReactions);
  // A report type without a registered drawer counts as nothing printed, the same as missing
  // settings or a missing model.
  if (!s || !model || !row || !row->drawer) return false;
  const bool combine = cbCombine->isChecked();
  // The job's reports' own drawer prints each report in the orientation
  // its table needs, the second from a new page.
  VeskReportSelectItemClass item(nullptr);
  item.setReportType(rt_CompReactions);
  // Print::Both differs from both values tested here and below, so it adds two items, factored
  // first. The combine box picks the variant for either one.
  if (which != Print::Unfactored)
    item.CreateAndAddSelectItem(QString(), QStringLiteral("Factored summary"),
                                combine ? rt_CompReactionsFC : rt_CompReactionsF)
        ->setPrintToReport(true);
  if (which != Print::Factored)
    item.CreateAndAddSelectItem(QString(), QStringLiteral("Unfactored summary"),
                                combine ? rt_CompReactionsUFC : rt_CompReactionsUF)
        ->setPrintToReport(true);
  // The counter is shared by all reports, so it starts again from zero for this run.
  s->systemData.WarningCount = 0;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* jobData = dynamic_cast<const VeskJobClass*>(veskJob());
  CheckBorderFormMargins(this, nullptr, jobData, *s);
  const bool printed = RunCompGuardedPrint(this, s, helpKeyword, [&] {
    return PrintCompMarkPages(this, *s, QStringLiteral("Reactions"), toPrinter, rt_CompReactions, helpKeyword,
                              [&](TReportRun& run) {
                                run.job = jobData;
                                run.model = job;
                                row->drawer(run, item);
                              });
  });
  // The reports may have switched to landscape for a wide table; portrait is put back whether or
  // not anything was printed.
  s->systemData.PrintPortrait = true;
  return printed;
}

// There is nothing to cancel in a viewer, so every way of closing ends as Accepted. The picture is
// dropped at once instead of living as long as the form.
void TFormVeskCompReactionSummary::done(int) {
  ScreenBitMap = QImage();
  TFormVeskBaseEmptyEditor::done(QDialog::Accepted);
}

bool ShowCompReactionSummary(TFrameVeskCompInputEditor& editor) {
  VeskSystemDataClass* s = editor.settings();
  if (!s) return false;
  // Has to run before CalculateAllFailed is read below, since that flag reports how this run went.
  editor.CalculateAllMarks();
  // A mark that could not be designed has no reactions to list: the summary
  // stays shut and says which marks and why, as a run of all marks does.
  if (s->systemData.CalculateAllFailed) {
    ShowInformationMessage(editor.CalculateAllFailedText());
    return false;
  }
  TFormVeskCompReactionSummary summary(&editor);
  summary.InitialiseData(editor.veskJob(), editor.jobModel(), s);
  summary.exec();
  return true;
}

bool ShowCompDetailedCalculationResults(TFrameVeskCompInputEditor& editor) {
  VeskCompMemberClass* mark = editor.currentCompMember();
  if (!mark || !mark->calculated()) return false;
  const LoadAxisTypeSet axis = mark->currentAxis();
  const int combination = mark->compData.currentLCIndex;
  {
    // Declared before the viewer and so destroyed after it: the hold covers the viewer's whole
    // life. Both are gone before the axis and combination are put back.
    const VeskCompDetailResultsHold hold(*mark, editor.settings());
    TFormVeskCompResultsViewer viewer(&editor);
    viewer.setVeskCompMember(mark);
    viewer.InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
    viewer.exec();
  }
  mark->setCurrentAxis(axis);
  mark->compData.currentLCIndex = combination;
  // Comes last so that the editor's drawings show the restored axis and combination, not those
  // last chosen in the viewer.
  editor.RefreshDrawings();
  return true;
}
