// A joist made from a framing span of a real plan and finished from the
// plan as a user does, with the real calculation: its section chosen, its
// top edge restrained and its loads typed in the beam/column forms over the
// plan's window, combination 2 named through "Set headings" in the factors
// editor the load form opens; after each form's OK it is calculated as the
// plan's marks panel calculates it. A form's Cancel leaves the mark byte for
// byte.
#include <QComboBox>
#include <QDir>
#include <QTest>

#include <cmath>

#include "BracingFramingPlan.h"
#include "BracingRegistration.h"
#include "CompCombinationDialogs.h"
#include "CompFramingPlan.h"
#include "CompLoadGridRules.h"
#include "CompMarkFormsTestSupport.h"
#include "EventWaits.h"
#include "FormVeskCompMemberSpanGeometryEditor.h"
#include "FormVeskCompMemberSpanMaterialEditor.h"
#include "MemberDiagrams.h"
#include "MemberRestraintData.h"
#include "CompResultSummary.h"
#include "NewProcess.h"
#include "RestraintEditorTestSupport.h"
#include "SpanMaterialFrameTestSupport.h"
#include "VeskBracingModel.h"
#include "VeskCellGrid.h"
#include "VeskCompCreateNewMember.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactorsEditor.h"
#include "VeskCompLoadEditor.h"
#include "VeskCompLoadGridEditor.h"
#include "VeskCompLoadHeadingsEditor.h"
#include "VeskCompMarkForms.h"
#include "VeskCompMemberLoadEditor.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberSpanGeometryEditor.h"
#include "VeskCompSpanRestraintEditor.h"
#include "VeskDraftSpan.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"

namespace {

using namespace comp_mark_forms_test;
using F = CompCombinationFactorsRules;

class CompPlanMarkRoadTest : public CompMarkFormsFixture {
 protected:
  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    WorkAsAUserOnTheExampleLibraries();
    // The headings library the job reads from the database folder.
    model->LoadCommonCollections(model, QDir(Settings()->dataBaseSystemPath()).path() + QLatin1Char('/'), false,
                                 Settings(), nullptr);
    RegisterBracingClasses();
    auto bracing = std::make_unique<VeskBracingModelClass>(road->model());
    plan = bracing.get();
    plan->LoadCommonCollections(plan, QString(), false, nullptr, nullptr);
    road->model()->setModuleModel(jm_Bracing, std::move(bracing));
    InstallBracingFramingPlanFinder();
    planWindow = std::make_unique<QWidget>();
    planWindow->setWindowTitle(QStringLiteral("Framing plan"));
    planWindow->resize(1280, 860);
    planWindow->show();
  }
  void TearDown() override {
    planWindow.reset();
    SetCompFramingPlanFinder(nullptr);
    CompMarkFormsFixture::TearDown();
  }
  VeskCompMemberClass* J1() const { return Mark(QStringLiteral("J1")); }
  // One span of 3600 drawn and selected, made the primary J1 through the
  // new-mark form over the plan and built from the span, as the marks panel
  // makes it.
  VeskCompMemberClass* MakeJ1() {
    CreateNewItemDataType r;
    r.StartPoint = {0, 0, 0};
    r.EndPoint = {3600, 0, 0};
    VeskDraftSpanClass* s = plan->CreateAndAddDraftSpan(r);
    s->setDescription(QStringLiteral("Joist"));
    s->setSelected(true);
    plan->UpdateSelectedItems();
    WhenDialogAppears<TFormVeskCompCreateNewMember>([](TFormVeskCompCreateNewMember* form) {
      form->ebMemberName->setText(QStringLiteral("J1"));
      form->cbDescription->setEditText(QStringLiteral("Floor joist"));
      form->btnOK->click();
    });
    VeskCompMemberClass* m = RunCompCreateNewMemberFormOver(planWindow.get(), road->job(), road->model(), Settings(),
                                                            nullptr, mt_CompDraft);
    if (!m) return nullptr;
    plan->UpdateCompMember(*m, true);
    ApplyLastPlanMarkMaterial(*model, *m, Settings());
    model->setCurrentMember(m);
    CalculateAsThePanel();
    return m;
  }
  // After a creation or a form's OK the panel links the marks to the
  // libraries as a job read back holds them and calculates the mark; its
  // restraints count as given until the user sets them.
  void CalculateAsThePanel() {
    model->LinkMarksToLibraries();
    VeskCompMemberClass* m = J1();
    ASSERT_TRUE(m);
    if (!m->restraintData()->isDefined()) m->restraintData()->setIsDefined(true);
    m->Calculate(true, true, false, Settings(), nullptr);
  }
  // The mark as the job's file holds it. (Its undo image also holds the
  // places of the headings library, which the library's own save moves.)
  QString MarkXml() const {
    VeskXMLWriter writer;
    J1()->SaveToXML(writer);
    return writer.text();
  }
  // The largest |M*| about X of a combination (kNm).
  double MaxMoment(int combination) const {
    return GetMaxAbsInternalAction(lat_XAxis, at_Moment, *J1(), 0, combination);
  }
  // G 1.0 kN/m in every combination and Q 1.5 kN/m as case 2 in the load
  // form's grid, the self weight row deleted.
  static void TypeLoads(TFrameVeskCompLoadEditor& loads) {
    TFrameVeskCompLoadGridEditor& x = *loads.FrameXGrid;
    x.StringGrid->SelectCell(0, lgc_Magnitude);
    x.btnDelete->click();
    x.AddUDLoad(1);
    x.AddUDLoad(1);
    x.StringGrid->SelectCell(1, lgc_Case);
    x.StringGrid->CommitFromEditor(x.StringGrid->model()->index(1, lgc_Case), QStringLiteral("2"), 1);
    x.StringGrid->SelectCell(1, lgc_Magnitude);
    x.StringGrid->CommitFromEditor(x.StringGrid->model()->index(1, lgc_Magnitude), QStringLiteral("1.5"), -1);
  }

  VeskBracingModelClass* plan = nullptr;
  std::unique_ptr<QWidget> planWindow;
  // "Set headings" as the program plugs it in.
  VeskCompDialogRegistration headingsDialog{VeskCompDialogSet::LoadHeadings, &RunCompLoadHeadingsEditor};
};

TEST_F(CompPlanMarkRoadTest, AJoistMadeFromAFramingSpanGetsItsRestraintsAndHeadingsFromThePlanAndCalculates) {
  VeskCompMemberClass* j1 = MakeJ1();
  ASSERT_TRUE(j1);
  EXPECT_EQ(j1->BM_lengthXAxis(), QStringLiteral("3600"));
  EXPECT_EQ(j1->spanList(), plan->GetDraftSpan(1)->name());

  // The section: 290 x 45 MGP12 from the material form over the plan.
  using Materials = TFormVeskCompMemberSpanMaterialEditor;
  WhenDialogAppears<Materials>([](Materials* d) {
    TFrameVeskCompMemberSpanMaterialEditor& f = *d->frame;
    const std::pair<QComboBox*, const char*> choices[] = {{f.cbMaterialList, "MGP Pine"},
                                                          {f.cbTimberDepth, "290"},
                                                          {f.cbTimberWidth, "45"},
                                                          {f.cbTimberGrade, "MGP12"}};
    for (const auto& [box, text] : choices) {
      span_material_test::Choose(box, QLatin1String(text));
      // The frame's refresh after each choice fills the next lists.
      EXPECT_TRUE(WaitUntil([&] { return !f.Timer1->isActive(); }));
      QCoreApplication::processEvents();
    }
    d->btnOK->click();
  });
  ASSERT_TRUE(RunCompMemberSpanMaterialEditorOver(planWindow.get(), road->job(), road->model(), Settings(), J1()));
  CalculateAsThePanel();
  ASSERT_EQ(J1()->GetMemberSpan(1)->materialData()->timberData()->materialGrade()->name(), QStringLiteral("MGP12"));
  EXPECT_DOUBLE_EQ(J1()->GetMemberSpan(1)->materialData()->actualDepth(), 290);

  // The restraints: the top edge at 450 centres through "Set restraints"
  // of the geometry form, the dialog over the plan window.
  using Geometry = TFormVeskCompMemberSpanGeometryEditor;
  using Restraints = TFormVeskCompMemberRestraintEditor;
  bool restraintsShown = false;
  WhenDialogAppears<Geometry>([&](Geometry* d) {
    QAction* set = d->FrameSpanGeometry->ActionSetRestraints;
    EXPECT_TRUE(set->isEnabled());
    if (!set->isEnabled()) {
      d->btnCancel->click();
      return;
    }
    WhenDialogAppears<Restraints>([&](Restraints* r) {
      restraintsShown = true;
      EXPECT_EQ(r->parentWidget(), planWindow.get());
      restraint_editor_test::TypeSpacing(restraint_editor_test::TopFrame(r, 0), QStringLiteral("450"));
      r->btnOK->click();
    });
    set->trigger();
    d->btnOK->click();
  });
  ASSERT_TRUE(RunCompSpanGeometryEditorOver(planWindow.get(), road->job(), road->model(), Settings()));
  EXPECT_TRUE(restraintsShown);
  CalculateAsThePanel();
  EXPECT_TRUE(J1()->restraintData()->isDefined());

  // The loads, then combination 2 named "Floor joist live" at 1.20 G +
  // 1.50 Q (AS/NZS 1170.0 4.2.2 (b)) through "Set headings", which opens
  // the headings library over the factors editor over the load form.
  using Loads = TFormVeskCompMemberLoadEditor;
  using Factors = TFormVeskCompLoadCombinationFactorsEditor;
  int libraryShown = 0;
  auto nameHeading = [&](Factors* d, bool ok) {
    TVeskCellGrid& grid = *d->StringGrid;
    EXPECT_EQ(grid.CellText(1, F::fc_Heading), "BC2");
    ASSERT_TRUE(d->btnSetHeadings->isEnabled()) << "over the plan as over the beam/column window";
    WhenDialogAppears<TFormVeskCompLoadHeadingsEditor>([&](TFormVeskCompLoadHeadingsEditor* h) {
      ++libraryShown;
      EXPECT_EQ(h->parentWidget(), d) << "over the factors editor";
      if (libraryShown == 1) {
        AddHeading(*h, QStringLiteral("Floor joist live"), QStringLiteral("1.20"), QStringLiteral("1.50"));
        SaveReviewShot(h, "plan_mark_headings_library");
        h->btnOK->click();
      }
      if (h->isVisible()) h->btnCancel->click();
    });
    d->btnSetHeadings->click();
    PickGridCell(grid, 1, F::fc_Heading, QStringLiteral("Floor joist live"));
    EXPECT_EQ(grid.CellText(1, F::fc_Heading), "Floor joist live");
    TypeGridCell(grid, 1, F::fc_Dead, QStringLiteral("1.20"));
    TypeGridCell(grid, 1, F::fc_Live, QStringLiteral("1.50"));
    SaveReviewShot(d, "plan_mark_headings_factors");
    (ok ? d->btnOK : d->btnCancel)->click();
  };
  auto loads = [&](bool factorsOk, bool formOk) {
    WhenDialogAppears<Loads>([&](Loads* d) {
      TypeLoads(*d->FrameLoadEditor);
      WhenDialogAppears<Factors>([&](Factors* f) {
        nameHeading(f, factorsOk);
        if (f->isVisible()) f->btnCancel->click();
      });
      ASSERT_TRUE(d->FrameLoadEditor->btnLoadCombinationData->isEnabled());
      d->FrameLoadEditor->btnLoadCombinationData->click();
      (formOk ? d->btnOK : d->btnCancel)->click();
    });
    return RunCompMemberLoadEditorOver(planWindow.get(), road->job(), road->model(), Settings(), J1());
  };
  // The form's Cancel after the factors' OK: the mark as it was. As in the
  // module window, the first restore links a mark built in memory up anew:
  // a Cancel after changes gives what a Cancel without gives. The mark
  // carries its self weight only, so it is not fully checked, which its
  // file keeps; a Cancel after changes leaves it to be calculated again,
  // and calculated it reads as before.
  WhenDialogAppears<Loads>([](Loads* d) { d->btnCancel->click(); });
  EXPECT_FALSE(RunCompMemberLoadEditorOver(planWindow.get(), road->job(), road->model(), Settings(), J1()));
  const QString before = MarkXml();
  EXPECT_TRUE(before.contains(QStringLiteral("ChecksNotMade=\"%1\"").arg(QLatin1String(kSelfWeightOnlyNotChecked))));
  EXPECT_FALSE(loads(true, false));
  EXPECT_EQ(libraryShown, 1);
  CalculateAsThePanel();
  EXPECT_EQ(MarkXml(), before) << "Cancel leaves the mark as it is stored";
  EXPECT_EQ(J1()->LCFactorsCollection()->GetLoadCombinationFactors(2)->name(), QStringLiteral("BC2"));
  // Both OK: the heading and the loads kept, and J1 calculates.
  ASSERT_TRUE(loads(true, true));
  EXPECT_EQ(libraryShown, 2);
  EXPECT_EQ(J1()->LCFactorsCollection()->GetLoadCombinationFactors(2)->name(), QStringLiteral("Floor joist live"));
  CalculateAsThePanel();
  ASSERT_TRUE(J1()->calculated());
  EXPECT_FALSE(J1()->LCCollectionX()->GetLoadCombination(2)->hasDefaultHeading());

  // Combination 2: w* = 1.2 x 1.0 + 1.5 x 1.5 = 3.45 kN/m over L = 3.6 m,
  //   M* = w* L^2 / 8 = 3.45 x 3.6^2 / 8 = 5.589 kNm,
  //   R* = w* L / 2 = 3.45 x 3.6 / 2 = 6.21 kN at each support;
  // combination 1: M* = 1.35 x 1.0 x 3.6^2 / 8 = 2.187 kNm.
  EXPECT_NEAR(MaxMoment(2), 3.45 * 3.6 * 3.6 / 8, 0.005);
  EXPECT_NEAR(MaxMoment(1), 1.35 * 3.6 * 3.6 / 8, 0.005);
  for (int support : {1, 2}) {
    const double r = CompMemberEngine()->GetCombinationReaction(*J1(), true, 2, support);
    EXPECT_TRUE(std::isfinite(r));
    EXPECT_NEAR(std::fabs(r), 6.21, 0.001) << support;
  }
  // 290 x 45 MGP12 (AS 1720.1 Table H3.1: f'b = 28 MPa, E = 12 700 MPa):
  //   Z = 45 x 290^2 / 6 = 630.75 x 10^3 mm^3; with the k1 of 0.57 the
  //   factors editor shows for combination 2 (the new heading keeps the
  //   library's default, the permanent-load value of Table 2.3, on the safe
  //   side of the 0.80 of floor live loads), phi k1 f'b Z = 0.95 x 0.57 x 28
  //   x 630.75e3 = 9.56 kNm against 5.589 (0.58); restrained at 450 centres
  //   the top edge counts as continuous (Cl 3.2.3.2(a): L/d <= 64 (b /
  //   (rho_b d))^2), k12 = 1;
  //   long-term deflection of G + 0.4 Q = 1.6 kN/m with j2 = 2:
  //   5 x 1.6 x 3600^4 x 2 / (384 x 12700 x 91.45e6) = 6.0 mm < L/300.
  EXPECT_EQ(J1()->calculationStatus(), cst_CalculationPass);
}

}  // namespace

namespace {

// The mark's status and what its icon and plan say, one finding a line.
QString StatusFindings(VeskCompMemberClass& m) {
  return QStringLiteral("status %1 state %2 checks not made: %3")
      .arg(int(m.calculationStatus()))
      .arg(m.GetStateIndex(&m, false))
      .arg(m.checksNotMade().join(QLatin1Char('|')));
}

// A lintel made from its span before it has a material takes the span's
// description over what the new-mark form held. With its self weight alone
// it is checked on that weight but nothing it is to carry was applied; with
// its self weight deleted in the load form nothing of it is checked: each
// time not fully checked, its icon not the pass's and its span not shown
// as passing, in this process and in the next one.
TEST_F(CompPlanMarkRoadTest, AMarkFromASpanIsNamedAfterItAndWithNoLoadIsNeverShownAsPassed) {
  const QString notChecked = QString::fromLatin1(kNoLoadsNotChecked);
  if (const QString folder = new_process::InNewProcess(); !folder.isEmpty()) {
    planWindow.reset();
    road->CloseJob(QString());
    settingsOf->setDataBaseSystemPath(folder + QStringLiteral("/Libraries"));
    settingsOf->SetLastFileData(folder + QStringLiteral("/jobs/"), QStringLiteral("Job"));
    road = std::make_unique<VeskJobRoadClass>(view, [this] { return settingsOf; }, work);
    ASSERT_TRUE(road->OpenLastJob(nullptr, true));
    auto* comp = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
    ASSERT_TRUE(comp);
    auto* j1 = dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(QStringLiteral("J1")));
    ASSERT_TRUE(j1);
    new_process::Tell(QStringLiteral("description"), j1->description());
    new_process::Tell(QStringLiteral("status"), StatusFindings(*j1));
    return;
  }
  VeskCompMemberClass* j1 = MakeJ1();
  ASSERT_TRUE(j1);
  EXPECT_EQ(j1->description(), QStringLiteral("Joist")) << "the span's, not the form's \"Floor joist\"";
  // Its own weight alone is no load it was made to carry: checked on it,
  // but not fully checked, never passed, and its icon not the pass's.
  ASSERT_TRUE(j1->calculated());
  EXPECT_FALSE(j1->checksNotMade().contains(notChecked));
  EXPECT_EQ(j1->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_EQ(j1->checksNotMade(), QStringList{QString::fromLatin1(kSelfWeightOnlyNotChecked)});
  EXPECT_NE(j1->GetStateIndex(j1, false), 1) << "not the pass's icon";
  plan->UpdateDraftSpansProperties();
  EXPECT_FALSE(plan->GetDraftSpan(1)->calculatedOk()) << "the plan does not draw it as passing";
  const QString selfWeightOnly = StatusFindings(*j1);
  // Saved and read back in a new process, it reads the same.
  j1->SetModified();
  ASSERT_TRUE(road->SaveJob());
  EXPECT_EQ(new_process::RunInNewProcess(root.path()).value(QStringLiteral("status")), selfWeightOnly);
  j1 = J1();

  // The self-weight row deleted in the load form over the plan.
  using Loads = TFormVeskCompMemberLoadEditor;
  WhenDialogAppears<Loads>([](Loads* d) {
    TFrameVeskCompLoadGridEditor& x = *d->FrameLoadEditor->FrameXGrid;
    for (int row = 0; row < 10 && x.StringGrid->DataRowCount() > 0; ++row) {
      x.StringGrid->SelectCell(0, lgc_Magnitude);
      x.btnDelete->click();
    }
    d->btnOK->click();
  });
  ASSERT_TRUE(RunCompMemberLoadEditorOver(planWindow.get(), road->job(), road->model(), Settings(), J1()));
  CalculateAsThePanel();
  j1 = J1();
  ASSERT_TRUE(j1->calculated());
  EXPECT_EQ(j1->calculationDataX()->LCCollection()->numberOfSetLoadCombinations(), 0);
  EXPECT_EQ(j1->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_TRUE(j1->checksNotMade().contains(notChecked)) << j1->checksNotMade().join(QLatin1Char('|')).toStdString();
  EXPECT_NE(j1->GetStateIndex(j1, false), 1) << "not the pass's icon";
  EXPECT_FALSE(j1->calculatedOkAll());
  plan->UpdateDraftSpansProperties();
  EXPECT_TRUE(plan->GetDraftSpan(1)->isDesigned());
  EXPECT_FALSE(plan->GetDraftSpan(1)->calculatedOk()) << "the plan does not draw it as passing";
  const QString here = StatusFindings(*j1);

  j1->SetModified();
  ASSERT_TRUE(road->SaveJob());
  planWindow.reset();
  const QMap<QString, QString> told = new_process::RunInNewProcess(root.path());
  EXPECT_EQ(told.value(QStringLiteral("description")), QStringLiteral("Joist"));
  EXPECT_EQ(told.value(QStringLiteral("status")), here);
}

}  // namespace
