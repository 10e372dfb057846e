// A new user's first steel beam on the simplified screen, with the real
// calculation: the first mark asked for on an empty job, bad span texts and
// a bad load refused as they are typed, a cantilever without its fixed end
// kept from passing, a 310UB40.4 over 6000 on the default steel support
// grade, G 5 and Q 7.5 kN/m, calculated, and its summary printed to PDF.
#include <poppler-qt6.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cmath>

#include "CompCombinationDialogs.h"
#include "CompLoadGridRules.h"
#include "CompLoadsTestSupport.h"
#include "EventWaits.h"
#include "FormVeskCompMemberSpanGeometryEditor.h"
#include "FormVeskCompMemberSpanMaterialEditor.h"
#include "MemberDiagrams.h"
#include "ModalCloser.h"
#include "PdfFileDialogReplacement.h"
#include "RestraintEditorTestSupport.h"
#include "SpanGeometryTestSupport.h"
#include "SpanMaterialFrameTestSupport.h"
#include "VeskCellGrid.h"
#include "VeskCompCreateNewMember.h"
#include "VeskCompMemberDrawingEditor.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompLoadCombinationFactorsEditor.h"
#include "VeskCompMarkForms.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberLoadEditor.h"
#include "VeskCompMemberResultsViewer.h"
#include "VeskCompMemberSpanGeometryEditor.h"
#include "VeskCompSimplifiedInputEditor.h"
#include "VeskCompSpanGeometryRules.h"
#include "VeskCompSupportMaterial.h"
#include "VeskPrinters.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"

namespace {

using namespace comp_window_test;
using Step = TFrameVeskCompSimplifiedInputEditor::Step;
using Factors = CompCombinationFactorsRules;

// A dialog's OK and Cancel inside a 1280 x 1024 screen.
void ExpectButtonsOnScreen(TFormVeskBaseEditor* d, const char* name) {
  const QRect screen(0, 0, 1280, 1024);
  EXPECT_LE(d->frameGeometry().width(), 1280) << name;
  EXPECT_LE(d->frameGeometry().height(), 1024) << name;
  for (QPushButton* b : {d->btnOK, d->btnCancel}) {
    EXPECT_TRUE(b->isVisible()) << name;
    const QRect at(b->mapToGlobal(QPoint(0, 0)), b->size());
    EXPECT_TRUE(screen.contains(at)) << name << " " << b->text().toStdString();
  }
}

// Counts a widget's paints and whether the last was in the printer's pens.
struct PaintWatch : QObject {
  PaintWatch(QWidget& w, const VeskSystemDataClass& s) : settings(s) { w.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      ++paints;
      printerPens = settings.systemData.PrintToPrinter;
    }
    return false;
  }
  const VeskSystemDataClass& settings;
  int paints = 0;
  bool printerPens = false;
};

class CompSteelFirstBeamRoadTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    WorkAsAUserOnTheExampleLibraries();
    Settings()->systemData.DoSpellCheck = false;
    // A new user meets the simplified screen.
    comp().ShowSimplifiedInput = true;
    comp().UsedSimplifiedCount = 0;
  }
  TFrameVeskCompSimplifiedInputEditor* Screen() {
    return dynamic_cast<TFrameVeskCompSimplifiedInputEditor*>(Window().compEditor());
  }
  VeskCompMemberClass* B1() const { return Mark(QStringLiteral("B1")); }
  QString B1Xml() const {
    VeskXMLWriter w;
    B1()->SaveToXML(w);
    return w.text();
  }
  QStringList Told() const { return VeskHeadlessMessages().texts(VeskMessageKind::mk_Dialog); }
  // Opens the geometry step's dialog and hands it to the test.
  void InGeometryDialog(const std::function<void(TFormVeskCompMemberSpanGeometryEditor*)>& action) {
    bool shown = false;
    WhenDialogAppears<TFormVeskCompMemberSpanGeometryEditor>([&](TFormVeskCompMemberSpanGeometryEditor* d) {
      shown = true;
      d->activateWindow();
      (void)WaitActive(d);
      action(d);
      if (d->isVisible()) d->btnCancel->click();
    });
    Screen()->UpdateStepActions();
    ASSERT_TRUE(Screen()->ActionSetMemberGeometry->isEnabled());
    Screen()->ActionSetMemberGeometry->trigger();
    ASSERT_TRUE(shown);
  }
  // The span typed and OK pressed as a user does; true when it closed.
  static bool TypeSpanAndOK(TFormVeskCompMemberSpanGeometryEditor* d, const QString& text) {
    span_geometry_test::TypeInto(d->FrameSpanGeometry->ebXAxis, text);
    d->btnOK->click();
    QCoreApplication::processEvents();
    return !d->isVisible();
  }
  double MaxMoment(int combination) const {
    return GetMaxAbsInternalAction(lat_XAxis, at_Moment, *B1(), 0, combination);
  }

  VeskCompDialogRegistration newForm{VeskCompDialogSet::NewMember, CompNewMemberLauncher()};
  VeskCompDialogRegistration spanDialog{VeskCompDialogSet::SpanGeometry, CompSpanGeometryLauncher()};
  VeskCompDialogRegistration materialDialog{VeskCompDialogSet::SpanMaterial, RunCompMemberSpanMaterialEditor};
  VeskCompDialogRegistration restraintDialog{VeskCompDialogSet::MemberRestraints, RunCompMemberRestraintEditor};
  VeskCompDialogRegistration loadsDialog{VeskCompDialogSet::MemberLoads, RunCompMemberLoadEditor};
  VeskCompDialogRegistration factorsDialog{VeskCompDialogSet::LoadCombinationFactors,
                                           CompLoadCombinationFactorsLauncher()};
};

TEST_F(CompSteelFirstBeamRoadTest, A310UB404Over6000IsDesignedAndPrintedToPdfOnTheSimplifiedScreen) {
  // The empty job asks for its first mark.
  WhenDialogAppears<TFormVeskCompCreateNewMember>([](TFormVeskCompCreateNewMember* form) {
    form->ebMemberName->setText(QStringLiteral("B1"));
    form->cbDescription->setEditText(QStringLiteral("Beam over the garage door"));
    form->btnOK->click();
  });
  ASSERT_TRUE(Screen());
  Window().resize(1280, 1000);
  QCoreApplication::processEvents();
  ASSERT_TRUE(B1());
  ASSERT_EQ(model->currentMember(), B1());
  EXPECT_TRUE(Screen()->StepPassed(Step::StepDescription));
  EXPECT_FALSE(Screen()->StepPassed(Step::StepGeometry));

  // Texts that are no span: told once each on OK, the dialog stays open,
  // and Cancel leaves the mark byte for byte.
  const QString untouched = B1Xml();
  const int commands = VeskModuleUndoController().undoCount();
  InGeometryDialog([&](TFormVeskCompMemberSpanGeometryEditor* d) {
    const struct {
      const char* typed;
      QString told;
    } refused[] = {
        {"abc", VeskCompSpanGeometryRules::SpanTextMessage(true, QStringLiteral("abc"))},
        {"1e308", QStringLiteral("One of the spans is greater then the maximum allowable span of 200000.\r\n"
                                 "Reduce this spans before continuing.")},
    };
    for (const auto& c : refused) {
      VeskHeadlessMessages().clear();
      EXPECT_FALSE(TypeSpanAndOK(d, QString::fromLatin1(c.typed))) << c.typed;
      EXPECT_EQ(Told(), QStringList{c.told}) << c.typed;
      EXPECT_EQ(B1Xml(), untouched) << c.typed;
    }
  });
  EXPECT_EQ(B1Xml(), untouched);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), commands);

  // A cantilever of 100 without its fixed end: one message, and the
  // geometry does not pass.
  VeskHeadlessMessages().clear();
  InGeometryDialog([&](TFormVeskCompMemberSpanGeometryEditor* d) { EXPECT_TRUE(TypeSpanAndOK(d, QStringLiteral("-100"))); });
  QCoreApplication::processEvents();
  const QStringList cantilever = Told();
  ASSERT_EQ(cantilever.size(), 1) << cantilever.join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(cantilever.first().startsWith(QStringLiteral("Cantilevers require one end to be specified as Fixed")));
  EXPECT_FALSE(Screen()->StepPassed(Step::StepGeometry));

  // 6000 between two pins: the restraint editor asks for the restraints
  // (the top flange held at 1200 by the purlins).
  int restraintsShown = 0;
  WhenDialogAppears<TFormVeskCompMemberRestraintEditor>([&](TFormVeskCompMemberRestraintEditor* d) {
    ++restraintsShown;
    ExpectButtonsOnScreen(d, "restraint editor");
    SaveReviewShot(d, "steel_first_beam_restraint_editor");
    restraint_editor_test::TypeSpacing(restraint_editor_test::TopFrame(d, 0), QStringLiteral("1200"));
    d->btnOK->click();
  });
  VeskHeadlessMessages().clear();
  InGeometryDialog([&](TFormVeskCompMemberSpanGeometryEditor* d) { EXPECT_TRUE(TypeSpanAndOK(d, QStringLiteral("6000"))); });
  EXPECT_TRUE(WaitUntil([&] { return restraintsShown; }));
  EXPECT_EQ(restraintsShown, 1);
  EXPECT_EQ(span_geometry_test::Spans(*B1()), std::vector<double>{6000});
  EXPECT_TRUE(B1()->restraintData()->isDefined());
  EXPECT_TRUE(Screen()->StepPassed(Step::StepGeometry));

  // The material step: Steel, Universal Beams, 310UB40.4 grade 300. The
  // supports leave the timber pad for the default steel support grade.
  const VeskSteelMaterialCollectionClass* steel = road->model()->materialLibraries()->steelCollection();
  ASSERT_TRUE(steel && steel->numberOfSupportGrades() > 0);
  const QString supportGrade = Settings()->materialSystemData()->suppSteelGradeName().isEmpty()
                                   ? steel->GetSupportGrade(1)->name()
                                   : Settings()->materialSystemData()->suppSteelGradeName();
  bool materialShown = false;
  WhenDialogAppears<TFormVeskCompMemberSpanMaterialEditor>([&](TFormVeskCompMemberSpanMaterialEditor* d) {
    materialShown = true;
    TFrameVeskCompMemberSpanMaterialEditor& f = *d->frame;
    f.rbSteel->click();
    // Steel chosen, the beam starts on the settings' beam section, not on
    // the library's first size (a 26.9 mm CHS).
    EXPECT_EQ(f.cbMaterialList->currentText(), QStringLiteral("Universal Beams"));
    EXPECT_EQ(f.cbSteelSizes->currentText(), QStringLiteral("310UB40.4"));
    EXPECT_EQ(f.cbSteelGrade->currentText(), QStringLiteral("300"));
    SaveReviewShot(d, "steel_first_beam_default_section");
    span_material_test::Choose(f.cbMaterialList, QStringLiteral("Universal Beams"));
    span_material_test::Choose(f.cbSteelSizes, QStringLiteral("310UB40.4"));
    span_material_test::Choose(f.cbSteelGrade, QStringLiteral("300"));
    EXPECT_TRUE(WaitUntil([&] { return !f.Timer1->isActive(); }));
    QCoreApplication::processEvents();
    ExpectButtonsOnScreen(d, "span material");
    SaveReviewShot(d, "steel_first_beam_span_material");
    d->btnOK->click();
  });
  Screen()->UpdateStepActions();
  ASSERT_TRUE(Screen()->ActionSelectMaterial->isEnabled());
  Screen()->ActionSelectMaterial->trigger();
  ASSERT_TRUE(materialShown);
  const VeskCompMaterialDataClass* section = B1()->GetMemberSpan(1)->materialData();
  ASSERT_EQ(section->spanMaterialType(), smt_Steel);
  EXPECT_EQ(section->steelData()->materialSize()->name(), QStringLiteral("310UB40.4"));
  for (int i = 1; i <= B1()->GetNumberOfMemberXYSupports(true); ++i) {
    const VeskCompSupportMaterialClass* pad = B1()->GetMemberXYSupport(true, i)->material();
    EXPECT_EQ(pad->materialType(), smt_Steel) << i;
    EXPECT_EQ(pad->steelGradeName(), supportGrade) << i;
  }

  // Loads: the self weight deleted, G 5 kN/m in every combination ("A"), Q
  // 7.5 kN/m as case 2; "nan" refused once on the way. The combination
  // factors of BC2: 1.20 G + 1.50 Q (AS/NZS 1170.0 4.2.2 (b)).
  bool loadsShown = false, factorsShown = false;
  WhenDialogAppears<TFormVeskCompMemberLoadEditor>([&](TFormVeskCompMemberLoadEditor* d) {
    loadsShown = true;
    TFrameVeskCompLoadGridEditor& x = *d->FrameLoadEditor->FrameXGrid;
    x.StringGrid->SelectCell(0, lgc_Magnitude);
    x.btnDelete->click();
    x.AddUDLoad(1);
    x.AddUDLoad(1);
    // The case is chosen from its list.
    x.StringGrid->SelectCell(1, lgc_Case);
    x.StringGrid->CommitFromEditor(x.StringGrid->model()->index(1, lgc_Case), QStringLiteral("2"), 1);
    const QString before = B1Xml();
    VeskHeadlessMessages().clear();
    comp_loads_test::TypeIntoCell(x.StringGrid, 2, lgc_Magnitude, QStringLiteral("nan"));
    EXPECT_EQ(Told(), QStringList{QStringLiteral("The Magnitude 'NAN' in row number 2 about the X-Axis is invalid.")});
    if (auto* open = qobject_cast<QLineEdit*>(QApplication::focusWidget())) QTest::keyClick(open, Qt::Key_Escape);
    EXPECT_EQ(B1Xml(), before);
    comp_loads_test::TypeIntoCell(x.StringGrid, 1, lgc_Magnitude, QStringLiteral("5"));
    comp_loads_test::TypeIntoCell(x.StringGrid, 2, lgc_Magnitude, QStringLiteral("7.5"));
    WhenDialogAppears<TFormVeskCompLoadCombinationFactorsEditor>([&](TFormVeskCompLoadCombinationFactorsEditor* f) {
      factorsShown = true;
      TVeskCellGrid& grid = *f->StringGrid;
      EXPECT_EQ(grid.CellText(1, Factors::fc_Heading), "BC2");
      for (auto [column, text] : {std::pair{int(Factors::fc_Dead), "1.20"}, std::pair{int(Factors::fc_Live), "1.50"}}) {
        grid.SelectCell(1, column);
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_F2);
        auto* edit = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(1, column)));
        ASSERT_TRUE(edit) << text;
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QTest::keyClick(edit, Qt::Key_Return);
      }
      f->btnOK->click();
    });
    x.btnCombinations->click();
    d->btnOK->click();
  });
  Screen()->UpdateStepActions();
  ASSERT_TRUE(Screen()->ActionSetMemberLoads->isEnabled());
  Screen()->ActionSetMemberLoads->trigger();
  ASSERT_TRUE(loadsShown);
  EXPECT_TRUE(factorsShown);
  const VeskCompMemberLoadCollectionClass* loads = B1()->memberLoadsX();
  ASSERT_EQ(loads->numberOfMemberLoads(), 2);
  EXPECT_EQ(loads->GetMemberLoad(1)->magnitude(), QStringLiteral("5"));
  EXPECT_EQ(loads->GetMemberLoad(2)->magnitude(), QStringLiteral("7.5"));
  EXPECT_EQ(loads->GetMemberLoad(2)->loadCase(), QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(B1()->LCFactorsCollection()->GetLoadCombinationFactors(2)->lSStrength()->liveLoad(), 1.5);

  // Calculated. Combination 2: w* = 1.2 x 5 + 1.5 x 7.5 = 17.25 kN/m,
  //   M* = w* L^2 / 8 = 17.25 x 6^2 / 8 = 77.625 kNm;
  // combination 1: M* = 1.35 x 5 x 6^2 / 8 = 30.375 kNm.
  // Against phi Ms = 0.9 x 320 MPa x 633e3 mm3 = 182 kNm (AS 4100 Cl 5.2.1,
  // 310UB40.4 grade 300, compact) the beam is far from failing; but the
  // crushing of a steel support is a check this build does not make: not
  // fully checked, never a pass, and the step stays unlit.
  Screen()->UpdateStepActions();
  ASSERT_TRUE(Screen()->ActionCalculate->isEnabled());
  Screen()->ActionCalculate->trigger();
  ASSERT_TRUE(B1()->calculated());
  EXPECT_NEAR(MaxMoment(2), 17.25 * 6 * 6 / 8, 0.01);
  EXPECT_NEAR(MaxMoment(1), 1.35 * 5 * 6 * 6 / 8, 0.01);
  EXPECT_EQ(B1()->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_EQ(B1()->checksNotMade(), QStringList{QStringLiteral("Support crushing checks not run")});
  EXPECT_FALSE(Screen()->StepPassed(Step::StepCalculate));
  EXPECT_TRUE(Screen()->resultsViewer->btnViewDetailedCalcs->isEnabled());
  SaveReviewShot(&Window(), "steel_first_beam_calculated");

  // The calculation summary "To PDF": the file asked for, the mark and its
  // M* printed.
  const PluggedCompReports reports;
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString pdf = root.path() + QStringLiteral("/B1.pdf");
  const PdfFileDialogReplacement dialog(pdf);
  Window().UpdateCompMenuItems();
  QAction* toPdf = Window().CompAction(QStringLiteral("ActionPrintCalcSummaryToPDF"));
  ASSERT_TRUE(toPdf && toPdf->isEnabled());
  // The diagrams under the file dialog paint again after the print, in the
  // screen's pens.
  auto* frame = Window().findChild<TFrameVeskCompMemberDrawingEditor*>();
  ASSERT_TRUE(frame && frame->pbMember->isVisible());
  PaintWatch watch(*frame->pbMember, *Settings());
  toPdf->trigger();
  // A paint while printing is in the printer's pens; the one after it not.
  EXPECT_TRUE(WaitUntil([&watch] { return watch.paints >= 1 && !watch.printerPens; }));
  EXPECT_FALSE(watch.printerPens);
  EXPECT_EQ(dialog.asked, 1);
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf);
  ASSERT_TRUE(document);
  QString text;
  for (int i = 0; i < document->numPages(); ++i) text += document->page(i)->text(QRectF());
  for (const char* expected : {"B1", "310UB40.4", "77.6"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
  // The moment diagram's label ("77.6 kNm") in a size near the page's text
  // (the verdict's "FULLY": its supports' crushing is not checked), not a
  // sixth of it.
  const auto heightOf = [&](const QString& word) {
    for (const auto& box : document->page(0)->textList())
      if (box->text() == word) return box->boundingBox().height();
    return 0.0;
  };
  const double label = heightOf(QStringLiteral("kNm")), body = heightOf(QStringLiteral("FULLY"));
  ASSERT_GT(body, 0);
  EXPECT_GT(label, 0.5 * body) << label << " against " << body;
}

}  // namespace
