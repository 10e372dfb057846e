// A first beam designed through the beam/column window as a user does, on
// the example job with the real calculation: B4 from the new-mark form, its
// span typed, two 90 x 45 MGP10 chosen, its top flange restrained, its dead
// and live loads typed, the combination factors set, and the summary printed
// to PDF, and the job saved, reopened and B4 calculated again.
#include <poppler-qt6.h>

#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <cmath>

#include "EventWaits.h"
#include "PdfFileDialogReplacement.h"
#include "CompCombinationDialogs.h"
#include "CompLoadGridRules.h"
#include "CompLoadsTestSupport.h"
#include "CompMarkFormsTestSupport.h"
#include "FormVeskCompMemberSpanGeometryEditor.h"
#include "MemberDiagrams.h"
#include "RestraintEditorTestSupport.h"
#include "SpanGeometryTestSupport.h"
#include "SpanMaterialFrameTestSupport.h"
#include "VeskCellGrid.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompLoadCombinationFactorsEditor.h"
#include "VeskCompLoadEditor.h"
#include "VeskCompLoadGridEditor.h"
#include "VeskCompLoadHeadingsEditor.h"
#include "VeskCompMemberLoadEditor.h"
#include "VeskCompMemberSpanGeometryEditor.h"
#include "VeskCompModel.h"
#include "VeskPrinters.h"

namespace {

using namespace comp_mark_forms_test;
using F = CompCombinationFactorsRules;

class CompFirstBeamRoadTest : public CompMarkFormsFixture {
 protected:
  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    WorkAsAUserOnTheExampleLibraries();
  }
  VeskCompMemberClass* B4() const { return Mark(QStringLiteral("B4")); }
  // The largest |M*| about X of a combination (kNm).
  double MaxMoment(int combination) const {
    return GetMaxAbsInternalAction(lat_XAxis, at_Moment, *B4(), 0, combination);
  }

  // B4 made, over 4200 of two 90 x 45 MGP10 with its top flange restrained,
  // and its dead and live loads typed, as a user does.
  TFrameVeskCompComplexInputEditor* MakeB4Loaded() {
    TFrameVeskCompComplexInputEditor* editor = OpenWindow();
    EXPECT_TRUE(editor);
    if (!editor || !MakeB4(editor)) {
      ADD_FAILURE() << "no B4";
      return nullptr;
    }
    window->activateWindow();
    (void)WaitActive(window.get());
    LoadB4(editor);
    return ::testing::Test::HasFatalFailure() ? nullptr : editor;
  }
  // The timber of the span material frame: 90 x 45 MGP Pine, MGP10.
  static void Choose90x45MGP10(TFrameVeskCompMemberSpanMaterialEditor& material) {
    span_material_test::Choose(material.cbMaterialList, QStringLiteral("MGP Pine"));
    span_material_test::Choose(material.cbTimberDepth, QStringLiteral("90"));
    span_material_test::Choose(material.cbTimberWidth, QStringLiteral("45"));
    span_material_test::Choose(material.cbTimberGrade, QStringLiteral("MGP10"));
  }
  void LoadB4(TFrameVeskCompComplexInputEditor* editor) {
    // The restraint editor, whenever the calculation's gate opens it: the top
    // flange at constant centres of 1200.
    restraintsShown = 0;
    WhenDialogAppears<TFormVeskCompMemberRestraintEditor>([this](TFormVeskCompMemberRestraintEditor* d) {
      ++restraintsShown;
      restraint_editor_test::TypeSpacing(restraint_editor_test::TopFrame(d, 0), QStringLiteral("1200"));
      d->btnOK->click();
    });

    // Span 4200.
    TFrameVeskCompMemberSpanGeometryEditor* span = editor->spanGeometryEditor;
    span_geometry_test::TypeInto(span->ebXAxis, QStringLiteral("4200"));
    // Leaving the box calculates; the gate's dialog takes the focus on its way.
    span->ebPitch->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(span_geometry_test::Spans(*B4()), std::vector<double>{4200});

    // Two 90 x 45 MGP10 side by side.
    TFrameVeskCompMemberSpanMaterialEditor* material = editor->materialEditor;
    ASSERT_TRUE(material && material->isVisible());
    Choose90x45MGP10(*material);
    span_material_test::Enter(material->sebTimberNumberOf);
    material->sebTimberNumberOf->stepUp();
    span_material_test::LeaveFor(*material, material->sebTimberNumberOf);
    EXPECT_TRUE(WaitUntil([&] { return !material->Timer1->isActive(); }));
    QCoreApplication::processEvents();
    const MemberSpanTimberDataClass* timber = B4()->GetMemberSpan(1)->materialData()->timberData();
    EXPECT_EQ(timber->materialGrade()->name(), QStringLiteral("MGP10"));
    EXPECT_EQ(timber->numberOf(), 2);
    EXPECT_DOUBLE_EQ(B4()->GetMemberSpan(1)->materialData()->actualWidth(), 90);
    EXPECT_DOUBLE_EQ(B4()->GetMemberSpan(1)->materialData()->actualDepth(), 90);

    // Restraints: the gate has opened the editor by now, else the command.
    if (!restraintsShown) editor->CalculateMember();
    EXPECT_TRUE(WaitUntil([&] { return restraintsShown; }));
    ASSERT_EQ(restraintsShown, 1);
    EXPECT_TRUE(B4()->restraintData()->isDefined());

    // Loads: the self weight deleted, G 1.0 kN/m in every combination ("A")
    // and Q 1.5 kN/m as case 2.
    comp_loads_test::TypeDeadAndLiveUDLoads(*editor);
    EXPECT_EQ(XLoads(*B4()), (QStringList{"1", "1.5"}));
  }
  // The calculation summary of the current mark through "To PDF": its first
  // page's text, empty when nothing was printed.
  QString PrintSummaryToPdf() {
    const PluggedCompReports reports;
    Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
    const QString pdf = root.path() + QStringLiteral("/B4.pdf");
    const PdfFileDialogReplacement dialog(pdf);
    window->UpdateCompMenuItems();
    QAction* toPdf = window->CompAction(QStringLiteral("ActionPrintCalcSummaryToPDF"));
    EXPECT_TRUE(toPdf && toPdf->isEnabled());
    if (!toPdf || !toPdf->isEnabled()) return {};
    toPdf->trigger();
    EXPECT_EQ(dialog.asked, 1);
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf);
    EXPECT_TRUE(document && document->numPages() >= 1);
    return document && document->numPages() >= 1 ? document->page(0)->text(QRectF()) : QString();
  }
  // The job's headings library from the database folder, as opening the job
  // reads it.
  void LoadHeadingsLibrary() {
    model->LoadCommonCollections(model, QDir(Settings()->dataBaseSystemPath()).path() + QLatin1Char('/'), false,
                                 Settings(), nullptr);
  }
  // As after a restart: the headings library file read by a fresh reader
  // holds the heading, with its dead and live factors.
  void ExpectHeadingInTheLibraryFile(const QString& name, double dead, double live) {
    VeskCompModelClass fresh(nullptr);
    fresh.LoadCommonCollections(&fresh, QDir(Settings()->dataBaseSystemPath()).path() + QLatin1Char('/'), false,
                                Settings(), nullptr);
    const VeskCompCommonDataCollectionClass* library = fresh.compCommonDataCollection();
    ASSERT_TRUE(library && library->LCFactorsCollection());
    const VeskCompLoadCombinationFactorsClass* h = library->LCFactorsCollection()->GetLoadCombinationFactorsByName(name);
    ASSERT_TRUE(h) << name.toStdString();
    EXPECT_DOUBLE_EQ(h->lSStrength()->deadLoad(), dead);
    EXPECT_DOUBLE_EQ(h->lSStrength()->liveLoad(), live);
    EXPECT_FALSE(model->compCommonDataCollection()->HasChangesToSave()) << "written, nothing left to save";
  }
  // The restraint editor opened by the calculation's gate.
  int restraintsShown = 0;

  VeskCompDialogRegistration spanDialog{VeskCompDialogSet::SpanGeometry, CompSpanGeometryLauncher()};
  VeskCompDialogRegistration restraintDialog{VeskCompDialogSet::MemberRestraints, RunCompMemberRestraintEditor};
  VeskCompDialogRegistration loadsDialog{VeskCompDialogSet::MemberLoads, RunCompMemberLoadEditor};
  VeskCompDialogRegistration factorsDialog{VeskCompDialogSet::LoadCombinationFactors,
                                           CompLoadCombinationFactorsLauncher()};
};

TEST_F(CompFirstBeamRoadTest, B4IsDesignedPrintedSavedAndReopenedThroughTheWindow) {
  TFrameVeskCompComplexInputEditor* editor = MakeB4Loaded();
  ASSERT_TRUE(editor);

  // Combinations: heading 2 "DL + " "BC2" under limit state strength takes
  // 1.20 G and 1.50 Q (AS/NZS 1170.0 4.2.2 (b)).
  bool factorsShown = false;
  WhenDialogAppears<TFormVeskCompLoadCombinationFactorsEditor>([&](TFormVeskCompLoadCombinationFactorsEditor* d) {
    factorsShown = true;
    EXPECT_TRUE(d->rbLimitStateStrength->isChecked());
    TVeskCellGrid& grid = *d->StringGrid;
    EXPECT_EQ(grid.CellText(1, F::fc_Case), "C.Case 2");
    EXPECT_EQ(grid.CellText(1, F::fc_Prefix), "DL + ");
    EXPECT_EQ(grid.CellText(1, F::fc_Heading), "BC2");
    TypeGridCell(grid, 1, F::fc_Dead, QStringLiteral("1.20"));
    TypeGridCell(grid, 1, F::fc_Live, QStringLiteral("1.50"));
    d->btnOK->click();
  });
  TFrameVeskCompLoadGridEditor& x = *editor->loadEditor->FrameXGrid;
  ASSERT_TRUE(x.btnCombinations->isEnabled());
  x.btnCombinations->click();
  ASSERT_TRUE(factorsShown);
  const VeskCompLoadCombinationFactorsClass* bc2 = B4()->LCFactorsCollection()->GetLoadCombinationFactors(2);
  EXPECT_DOUBLE_EQ(bc2->lSStrength()->deadLoad(), 1.2);
  EXPECT_DOUBLE_EQ(bc2->lSStrength()->liveLoad(), 1.5);

  // B4 calculates. Combination 2: w* = 1.2 x 1.0 + 1.5 x 1.5 = 3.45 kN/m,
  //   M* = w* L^2 / 8 = 3.45 x 4.2^2 / 8 = 7.607 kNm,
  //   R* = w* L / 2 = 3.45 x 4.2 / 2 = 7.245 kN at each support;
  // combination 1: M* = 1.35 x 1.0 x 4.2^2 / 8 = 2.977 kNm.
  // Failed: M*/Z = 7.607e6 / (2 x 45 x 90^2 / 6) = 62.6 MPa, far above
  // f'b = 17 MPa of MGP10 (AS 1720.1 Table H3.1).
  editor->CalculateMember();
  ASSERT_TRUE(B4()->calculated());
  EXPECT_NEAR(MaxMoment(2), 3.45 * 4.2 * 4.2 / 8, 0.005);
  EXPECT_NEAR(MaxMoment(1), 1.35 * 4.2 * 4.2 / 8, 0.005);
  for (int support : {1, 2})
    EXPECT_NEAR(std::fabs(CompMemberEngine()->GetCombinationReaction(*B4(), true, 2, support)), 7.245, 0.001)
        << support;
  EXPECT_EQ(B4()->calculationStatus(), cst_CalculationFailed);

  // The calculation summary "To PDF", its title block naming the job and
  // its reference as the preview does.
  road->job()->setName(QStringLiteral("Rear deck extension"));
  road->job()->setRefNo(QStringLiteral("J-2041"));
  const QString text = PrintSummaryToPdf();
  ASSERT_FALSE(text.isEmpty());
  for (const char* expected : {"Job : Rear deck extension", "Reference : J-2041"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
  if (std::unique_ptr<Poppler::Document> d = Poppler::Document::load(root.path() + QStringLiteral("/B4.pdf"));
      d && d->numPages() > 0 && !qEnvironmentVariable("ZURI_SCREENSHOT_DIR").isEmpty())
    d->page(0)->renderToImage(100, 100).save(qEnvironmentVariable("ZURI_SCREENSHOT_DIR") +
                                             QStringLiteral("/comp_first_beam_pdf_page.png"));
  // B4 fails its bending: it prints NOT ADEQUATE with the check, never ADOPT.
  for (const char* expected : {"B4", "NOT ADEQUATE : ", "Fails Moment f/F = ", "Page : 1"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QLatin1String("ADOPT : "))) << text.toStdString();
  SaveReviewShot(window.get(), "comp_first_beam_road");

  // Saved, closed and reopened: the same loads. The beam/column model alone
  // was edited: the save writes it all the same.
  ASSERT_TRUE(road->IsModelModified());
  ASSERT_TRUE(window->ActionSave->isEnabled());
  window->ActionSave->trigger();
  EXPECT_TRUE(QFileInfo::exists(Job(".3NBM")));
  EXPECT_FALSE(road->IsModelModified());
  window->CloseDown = true;
  window.reset();
  road->FreeJob();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
  model = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
  ASSERT_TRUE(model);
  road->model()->setCurrentModel(model);
  ASSERT_TRUE(B4());
  // Every mark is back on its library section.
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    const auto* m = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
    EXPECT_FALSE(m->materialData()->hasMissingData()) << m->markName().toStdString();
  }
  const MemberSpanTimberDataClass* reopened = B4()->GetMemberSpan(1)->materialData()->timberData();
  ASSERT_TRUE(reopened && reopened->material() && reopened->materialGrade());
  EXPECT_EQ(reopened->material()->name(), QStringLiteral("MGP Pine"));
  EXPECT_EQ(reopened->materialGrade()->name(), QStringLiteral("MGP10"));
  // The results are not stored: B4 waits for its calculation.
  EXPECT_FALSE(B4()->calculated());
  editor = OpenWindow();
  ASSERT_TRUE(editor);
  editor->lvAvaliableMarks->setCurrentRow(3);  // a click on B4 calculates it
  ASSERT_EQ(model->currentMember(), B4());
  // The same design as before the save: M* = 3.45 x 4.2^2 / 8 = 7.607 kNm,
  // failed at 62.6 MPa against f'b 17 MPa.
  ASSERT_TRUE(B4()->calculated());
  EXPECT_NEAR(MaxMoment(2), 3.45 * 4.2 * 4.2 / 8, 0.005);
  EXPECT_EQ(B4()->calculationStatus(), cst_CalculationFailed);
  EXPECT_EQ(XLoads(*B4()), (QStringList{"1", "1.5"}));
  EXPECT_EQ(B4()->memberLoadsX()->GetMemberLoad(2)->loadCase(), QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(B4()->LCFactorsCollection()->GetLoadCombinationFactors(2)->lSStrength()->liveLoad(), 1.5);
  EXPECT_TRUE(B4()->restraintData()->isDefined());
  SaveReviewShot(window.get(), "comp_first_beam_road_reopened");
}

// The restraint editor the calculation's gate opens by itself on the new
// mark B4 once its span is typed: its Cancel button closes it, and B4 waits
// held, shown again from the mark list without the editor coming back. The
// next edit (the timber chosen) brings it once more; OK there confirms the
// restraints and B4 designs. Saved and reopened, they stay confirmed.
TEST_F(CompFirstBeamRoadTest, CancelClosesTheRestraintEditorOfANewMarkAndAnEditBringsItBack) {
  TFrameVeskCompComplexInputEditor* editor = OpenWindow();
  ASSERT_TRUE(editor);
  ASSERT_TRUE(MakeB4(editor));
  window->activateWindow();
  ASSERT_TRUE(WaitActive(window.get()));
  // Each restraint editor that comes up is answered as the test asks next:
  // its Cancel button, else the top flange at 1200 centres and OK.
  int shown = 0;
  bool answerOK = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* d = qobject_cast<TFormVeskCompMemberRestraintEditor*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    ++shown;
    if (answerOK) {
      restraint_editor_test::TypeSpacing(restraint_editor_test::TopFrame(d, 0), QStringLiteral("1200"));
      QTest::mouseClick(d->btnOK, Qt::LeftButton);
    } else {
      QTest::mouseClick(d->btnCancel, Qt::LeftButton);
    }
  });
  watch.start(10);

  TFrameVeskCompMemberSpanGeometryEditor* span = editor->spanGeometryEditor;
  span_geometry_test::TypeInto(span->ebXAxis, QStringLiteral("4200"));
  span->ebPitch->setFocus(Qt::TabFocusReason);
  if (!shown) editor->CalculateMember();
  ASSERT_TRUE(WaitUntil([&] { return shown > 0; }));
  ASSERT_TRUE(WaitQuiet(window.get()));
  EXPECT_EQ(shown, 1) << "Cancel reopened it";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(B4()->restraintData()->isDefined());
  EXPECT_FALSE(B4()->calculated());
  EXPECT_EQ(B4()->calculationStatus(), cst_CalculationHeld);

  // Shown again: another mark clicked in the list, then B4.
  const int b4 = editor->lvAvaliableMarks->currentRow();
  editor->lvAvaliableMarks->setCurrentRow(0);

  ASSERT_NE(model->currentMember(), B4());
  editor->lvAvaliableMarks->setCurrentRow(b4);
  ASSERT_EQ(model->currentMember(), B4());
  ASSERT_TRUE(WaitQuiet(window.get()));
  EXPECT_EQ(shown, 1) << "showing the mark asked again";
  EXPECT_EQ(B4()->calculationStatus(), cst_CalculationHeld);
  SaveReviewShot(window.get(), "comp_restraints_cancelled");

  // An edit: the timber chosen. The editor comes back, and OK designs B4.
  answerOK = true;
  TFrameVeskCompMemberSpanMaterialEditor* material = editor->materialEditor;
  ASSERT_TRUE(material && material->isVisible());
  Choose90x45MGP10(*material);
  if (shown < 2) editor->CalculateMember();
  ASSERT_TRUE(WaitUntil([&] { return shown >= 2; }));
  ASSERT_TRUE(WaitQuiet(window.get()));
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(B4()->restraintData()->isDefined());
  EXPECT_TRUE(B4()->calculated());

  ASSERT_TRUE(window->ActionSave->isEnabled());
  window->ActionSave->trigger();
  window->CloseDown = true;
  window.reset();
  road->FreeJob();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
  model = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
  ASSERT_TRUE(model && B4());
  EXPECT_TRUE(B4()->restraintData()->isDefined());
}

// The heading gate live, as in the program: B4's combination 2 keeps its
// default heading "BC2", so printing opens the factors editor first. There
// "Set headings" adds "Floor live" to the library at 1.20 G + 1.50 Q
// (AS/NZS 1170.0 4.2.2 (b)) and its OK names combination 2 with it, nothing
// more to pick; B4 calculates with it, prints and saves:
//   w* = 1.2 x 1.0 + 1.5 x 1.5 = 3.45 kN/m, M* = 3.45 x 4.2^2 / 8 = 7.607 kNm.
TEST_F(CompFirstBeamRoadTest, WithTheHeadingGateLiveBC2IsNamedThroughSetHeadingsBeforeB4PrintsAndSaves) {
  TFrameVeskCompComplexInputEditor* editor = MakeB4Loaded();
  ASSERT_TRUE(editor);
  LoadHeadingsLibrary();
  ASSERT_TRUE(model->compCommonDataCollection());
  // Live from here on: the example marks keep "BC2" too.
  const VeskCompDialogRegistration headingsDialog(VeskCompDialogSet::LoadHeadings, &RunCompLoadHeadingsEditor);
  editor->CalculateMember();
  ASSERT_TRUE(B4()->calculated());
  ASSERT_TRUE(B4()->LCCollectionX()->GetLoadCombination(2)->hasDefaultHeading());

  int factorsShown = 0, libraryShown = 0;
  // A failed step cancels the dialogs and answers the gate's question No,
  // so the test cannot block.
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueAnswer(false);
  auto nameHeading = [&](TFormVeskCompLoadCombinationFactorsEditor* d) {
    TVeskCellGrid& grid = *d->StringGrid;
    EXPECT_EQ(grid.CellText(1, F::fc_Heading), "BC2");
    ASSERT_TRUE(d->btnSetHeadings->isEnabled());
    WhenDialogAppears<TFormVeskCompLoadHeadingsEditor>([&](TFormVeskCompLoadHeadingsEditor* h) {
      ++libraryShown;
      EXPECT_TRUE(h->rbLimitStateStrength->isChecked());
      AddHeading(*h, QStringLiteral("Floor live"), QStringLiteral("1.20"), QStringLiteral("1.50"));
      SaveReviewShot(h, "comp_set_headings_library");
      h->btnOK->click();
      if (h->isVisible()) h->btnCancel->click();
    });
    d->btnSetHeadings->click();
    EXPECT_EQ(libraryShown, 1);
    // The heading added names the row still on its default heading, with
    // the factors it was added at.
    ASSERT_EQ(grid.CellText(1, F::fc_Heading), "Floor live");
    EXPECT_EQ(grid.CellText(1, F::fc_Live), "1.50");
    SaveReviewShot(d, "comp_set_headings_factors");
    d->btnOK->click();
  };
  WhenDialogAppears<TFormVeskCompLoadCombinationFactorsEditor>([&](TFormVeskCompLoadCombinationFactorsEditor* d) {
    ++factorsShown;
    nameHeading(d);
    if (d->isVisible()) d->btnCancel->click();
  });

  const QString text = PrintSummaryToPdf();
  VeskHeadlessMessages().clear();
  ASSERT_EQ(factorsShown, 1) << "the gate opens the factors editor once";

  // The library keeps the new heading, and combination 2 carries it.
  const VeskCompCommonDataCollectionClass* library = model->compCommonDataCollection();
  ASSERT_TRUE(library && library->LCFactorsCollection());
  const VeskCompLoadCombinationFactorsClass* floor =
      library->LCFactorsCollection()->GetLoadCombinationFactorsByName(QStringLiteral("Floor live"));
  ASSERT_TRUE(floor);
  EXPECT_DOUBLE_EQ(floor->lSStrength()->deadLoad(), 1.2);
  EXPECT_DOUBLE_EQ(floor->lSStrength()->liveLoad(), 1.5);
  const VeskCompLoadCombinationFactorsClass* heading = B4()->LCFactorsCollection()->GetLoadCombinationFactors(2);
  EXPECT_EQ(heading->name(), QStringLiteral("Floor live"));
  EXPECT_DOUBLE_EQ(heading->lSStrength()->liveLoad(), 1.5);
  EXPECT_FALSE(B4()->LCCollectionX()->GetLoadCombination(2)->hasDefaultHeading());
  // The UD load list grid of the loads page is headed by it too.
  EXPECT_EQ(editor->loadEditor->UDLGrid->horizontalHeaderItem(2)->text(), QStringLiteral("Floor live"));

  // B4 calculated with it and printed.
  ASSERT_TRUE(B4()->calculated());
  EXPECT_NEAR(MaxMoment(2), 3.45 * 4.2 * 4.2 / 8, 0.005);
  for (const char* expected : {"B4", "Floor live"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();

  // The gate lets the save through now.
  ASSERT_TRUE(window->ActionSave->isEnabled());
  window->ActionSave->trigger();
  EXPECT_TRUE(QFileInfo::exists(Job(".3NBM")));
  EXPECT_FALSE(road->IsModelModified());
  EXPECT_EQ(factorsShown, 1);
  ExpectHeadingInTheLibraryFile(QStringLiteral("Floor live"), 1.2, 1.5);
  SaveReviewShot(window.get(), "comp_first_beam_road_heading_gate");
}

// The heading gate says why it opens the factors editor: the mark, the
// combination still on its default heading and how to name it. While the
// editor is open the mark keeps its results; a name typed over the heading
// cell joins the headings library with the heading's factors, 1.20 G and
// 1.50 Q (AS/NZS 1170.0 4.2.2 (b)), and B4 prints with it:
//   w* = 1.2 x 1.0 + 1.5 x 1.5 = 3.45 kN/m, M* = 3.45 x 4.2^2 / 8 = 7.607 kNm.
TEST_F(CompFirstBeamRoadTest, TheHeadingGateSaysWhyAndANameTypedOverTheHeadingJoinsTheLibrary) {
  TFrameVeskCompComplexInputEditor* editor = MakeB4Loaded();
  ASSERT_TRUE(editor);
  LoadHeadingsLibrary();
  ASSERT_TRUE(model->compCommonDataCollection());
  // Unchanged since read, as a job opens it.
  model->compCommonDataCollection()->ReSetModified();
  if (model->compCommonDataCollection()->LCFactorsCollection())
    model->compCommonDataCollection()->LCFactorsCollection()->ReSetModified();
  const VeskCompDialogRegistration headingsDialog(VeskCompDialogSet::LoadHeadings, &RunCompLoadHeadingsEditor);
  // The combination factors of BC2 first, its default heading kept.
  B4()->LCFactorsCollection()->GetLoadCombinationFactors(2)->lSStrength()->setDeadLoad(1.2);
  B4()->LCFactorsCollection()->GetLoadCombinationFactors(2)->lSStrength()->setLiveLoad(1.5);
  B4()->SetToCalculate();
  editor->CalculateMember();
  ASSERT_TRUE(B4()->calculated());
  ASSERT_TRUE(B4()->LCCollectionX()->GetLoadCombination(2)->hasDefaultHeading());
  // Told with the results, before any gate stops: the gate's message never
  // comes after the fact.
  EXPECT_TRUE(editor->lbHeadingNotice->isVisibleTo(editor));
  for (const char* expected : {"Combination Case 2", "mark B4 cannot be printed or saved"})
    EXPECT_TRUE(editor->lbHeadingNotice->text().contains(QLatin1String(expected)))
        << expected << "\n" << editor->lbHeadingNotice->text().toStdString();
  const int setCombinations = B4()->calculationDataX()->LCCollection()->numberOfSetLoadCombinations();
  ASSERT_GT(setCombinations, 0);

  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueAnswer(false);
  QStringList told;
  int factorsShown = 0;
  WhenDialogAppears<TFormVeskCompLoadCombinationFactorsEditor>([&](TFormVeskCompLoadCombinationFactorsEditor* d) {
    ++factorsShown;
    if (d->lblGateMessage->isVisible()) told << d->lblGateMessage->text();
    // The results as they were.
    EXPECT_TRUE(B4()->calculated());
    EXPECT_EQ(B4()->calculationDataX()->LCCollection()->numberOfSetLoadCombinations(), setCombinations);
    SaveReviewShot(window.get(), "comp_heading_gate_results_kept");
    TVeskCellGrid& grid = *d->StringGrid;
    EXPECT_EQ(grid.CellText(1, F::fc_Heading), "BC2");
    grid.SelectCell(1, F::fc_Heading);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(grid.model()->index(1, F::fc_Heading)));
    ASSERT_TRUE(combo && combo->isEditable() && combo->lineEdit());
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("Upper floor"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.CellText(1, F::fc_Heading), "Upper floor");
    SaveReviewShot(d, "comp_heading_typed");
    d->btnOK->click();
    if (d->isVisible()) d->btnCancel->click();
  });
  const QString text = PrintSummaryToPdf();
  ASSERT_EQ(factorsShown, 1);
  ASSERT_FALSE(told.isEmpty());
  for (const char* expected : {"Mark B4 ", "Combination Case 2 is named", "\"Set headings\""})
    EXPECT_TRUE(told.first().contains(QLatin1String(expected))) << expected << "\n" << told.first().toStdString();
  // B4 was calculated: the gate does not say it cannot be.
  EXPECT_FALSE(told.first().contains(QLatin1String("calculated"))) << told.first().toStdString();
  EXPECT_FALSE(editor->lbHeadingNotice->isVisibleTo(editor)) << "named: nothing left to tell";

  const VeskCompLoadCombinationFactorsClass* upper =
      model->compCommonDataCollection()->LCFactorsCollection()->GetLoadCombinationFactorsByName(QStringLiteral("Upper floor"));
  ASSERT_TRUE(upper);
  EXPECT_DOUBLE_EQ(upper->lSStrength()->deadLoad(), 1.2);
  EXPECT_DOUBLE_EQ(upper->lSStrength()->liveLoad(), 1.5);
  EXPECT_EQ(B4()->LCFactorsCollection()->GetLoadCombinationFactors(2)->name(), QStringLiteral("Upper floor"));
  EXPECT_FALSE(B4()->LCCollectionX()->GetLoadCombination(2)->hasDefaultHeading());
  ASSERT_TRUE(B4()->calculated());
  EXPECT_NEAR(MaxMoment(2), 3.45 * 4.2 * 4.2 / 8, 0.005);
  EXPECT_TRUE(text.contains(QLatin1String("Upper floor"))) << text.toStdString();
  // Written to the headings library file when typed, as "Set headings"
  // writes the names it adds.
  ExpectHeadingInTheLibraryFile(QStringLiteral("Upper floor"), 1.2, 1.5);
}

}  // namespace
