// The library and label dialogs opened from the plan editor: a library
// dialog's OK and its after-OK steps are one step that Undo and Redo take
// back and repeat, the library's file with the plan; the label dialogs'
// OK relabels the walls within that step; the fastener labels' Cancel
// still recalculates the current floor; the wall definitions' OK refills
// the editor's box.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QSignalSpy>

#include "VeskBracingFastenerEditor.h"
#include "VeskBracingFastenerLabelEditor.h"
#include "VeskBracingVoidLabel.h"
#include "VeskBracingVoidLabelCollection.h"
#include "VeskBracingVoidLabelListEditor.h"
#include "VeskBracingVoidLabelSelectionDataCollectionEditor.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallDefinitionEditor.h"
#include "VeskBracingModelSystemData.h"
#include "VeskBracingModelSystemDataEditor.h"
#include "VeskBracingWallStudRules.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskBracingImportCommonData.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskDraftMaterialListEditor.h"
#include "WallEditorFixture.h"

using wall_editor_test::WhenDialogShown;

namespace {

QByteArray FileBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LibraryLaunchersTest : public wall_editor_test::WallsOf<bracing_window_test::BracingWindowTest> {
 protected:
  void SetUp() override {
    WallsOf::SetUp();
    // The library as the job opened it: in its file.
    plan->bracingLibrary()->SetModified();
    plan->SaveCommonDataCollection(Settings()->dataBaseSystemPath(), nullptr);
    Editor();
    for (VeskBracingDialogSet d : kRows) p_Before.push_back(BracingDialogLauncher(d));
    RegisterBracingLibraryDialogs();
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    for (size_t i = 0; i < p_Before.size(); ++i) RegisterBracingDialog(kRows[i], p_Before[i]);
    WallsOf::TearDown();
  }
  static constexpr VeskBracingDialogSet kRows[] = {
      VeskBracingDialogSet::Fasteners,         VeskBracingDialogSet::FastenersLabels,
      VeskBracingDialogSet::WallBracingLabels, VeskBracingDialogSet::WallBracingLabelsSelectionData,
      VeskBracingDialogSet::WallOpeningLabels, VeskBracingDialogSet::WallBracingsOpenings,
      VeskBracingDialogSet::WallDefinitions,   VeskBracingDialogSet::SpanMaterialData,
      VeskBracingDialogSet::FlooringMaterialData, VeskBracingDialogSet::ModelSystemData,
      VeskBracingDialogSet::ImportCommonData};
  std::vector<VeskBracingDialogLauncher> p_Before;
  QString LibraryFile() { return Settings()->dataBaseSystemPath() + plan->GetCommonDataFileName(); }
  // What Undo must give back: the plan's and the library's XML, the file.
  struct State {
    QString plan, library;
    QByteArray file;
    bool operator==(const State& o) const { return plan == o.plan && library == o.library && file == o.file; }
  };
  State Now() {
    plan->UpdateWallOutlines();  // as the redraw after an undo does
    return {Xml(), LibraryXml(), FileBytes(LibraryFile())};
  }
  void ExpectSame(const State& now, const State& want, const char* when) {
    EXPECT_TRUE(now.plan == want.plan) << when << ": " << wall_editor_test::FirstDifference(want.plan, now.plan);
    EXPECT_TRUE(now.library == want.library)
        << when << ": " << wall_editor_test::FirstDifference(want.library, now.library);
    EXPECT_TRUE(now.file == want.file) << when << ": the library file";
  }
  void UndoRedo(bool undo) {
    undo ? Window().ActionUnDo->trigger() : Window().ActionReDo->trigger();
    QCoreApplication::processEvents();
  }
};

}  // namespace

TEST_F(LibraryLaunchersTest, ALibraryDialogsOKWithItsPlanStepsIsOneUndoForPlanLibraryAndFile) {
  // A dialog of the table that changes the library, writes it as OK does,
  // and changes the plan in its after-OK step.
  VeskBracingDialogRegistration dialog(VeskBracingDialogSet::Fasteners, [this](TFrameVeskCommonDraftInputEditor& e, int) {
    e.GetBracingModel()->bracingLibrary()->CreateAndAddFastenerGroup()->setName(QStringLiteral("Nails"));
    e.GetBracingModel()->SaveCommonDataCollection(Settings()->dataBaseSystemPath(), nullptr);
    e.GetBracingModel()->GetWallData(1)->setDescription(QStringLiteral("after OK"));
    return true;
  });
  const State before = Now();
  ASSERT_FALSE(before.file.isEmpty());
  ASSERT_TRUE(Editor().RunDialog(VeskBracingDialogSet::Fasteners));
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1) << "one step";
  const State after = Now();
  ASSERT_NE(after.file, before.file);
  UndoRedo(true);
  ExpectSame(Now(), before, "undone");
  UndoRedo(false);
  ExpectSame(Now(), after, "redone");
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
}

TEST_F(LibraryLaunchersTest, TheLibraryEditorsOKIsUndoneWithItsFileAndItsCancelRecordsNothing) {
  const struct {
    VeskBracingDialogSet dialog;
    const char* name;
    std::function<void(TFormVeskBaseEditor&)> change;
  } cases[] = {
      {VeskBracingDialogSet::Fasteners, "fasteners",
       [](TFormVeskBaseEditor& d) { static_cast<TFormVeskBracingFastenerEditor&>(d).btnAddGroup->click(); }},
      {VeskBracingDialogSet::SpanMaterialData, "span materials",
       [](TFormVeskBaseEditor& d) { static_cast<TFormVeskDraftMaterialListEditor&>(d).btnAdd->click(); }},
      {VeskBracingDialogSet::FlooringMaterialData, "flooring materials",
       [](TFormVeskBaseEditor& d) { static_cast<TFormVeskDraftMaterialListEditor&>(d).btnAdd->click(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VeskModuleUndoController().Clear();
    const State before = Now();
    WhenDialogShown<TFormVeskBaseEditor>([&](TFormVeskBaseEditor& d) {
      c.change(d);
      d.reject();
    });
    EXPECT_FALSE(Editor().RunDialog(c.dialog));
    EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
    ExpectSame(Now(), before, "cancelled");
    WhenDialogShown<TFormVeskBaseEditor>([&](TFormVeskBaseEditor& d) {
      c.change(d);
      d.btnOK->click();
    });
    ASSERT_TRUE(Editor().RunDialog(c.dialog));
    ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
    const State after = Now();
    EXPECT_NE(after.file, before.file) << "OK wrote the new item";
    UndoRedo(true);
    ExpectSame(Now(), before, "undone");
    UndoRedo(false);
    ExpectSame(Now(), after, "redone");
  }
}

TEST_F(LibraryLaunchersTest, CancellingTheFastenerLabelsStillRecalculatesTheCurrentFloor) {
  VeskBracingFloorDataClass* floor = Editor().GetCurrentFloor();
  ASSERT_TRUE(floor);
  Settings()->systemData.HoldCalculation = false;
  floor->SetToCalculate();
  ASSERT_FALSE(floor->calculated());
  WhenDialogShown<TFormVeskBracingFastenerLabelEditor>([](TFormVeskBracingFastenerLabelEditor& d) { d.reject(); });
  EXPECT_FALSE(Editor().RunDialog(VeskBracingDialogSet::FastenersLabels));
  EXPECT_TRUE(floor->calculated());
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

TEST_F(LibraryLaunchersTest, TheLabelDialogsOKRelabelsTheWallsWithinItsOneStep) {
  VeskBracingCommonWallBracingClass* type = PanelType();
  VeskBracingWallBracingClass* panel = walls[0]->CreateAndAddWallBracing();
  panel->setCommonVoid(type);
  plan->FixUp();
  plan->RestoreVoidLabelLists();
  const struct {
    VeskBracingDialogSet dialog;
    const char* name;
  } cases[] = {{VeskBracingDialogSet::WallBracingLabels, "bracing labels"},
               {VeskBracingDialogSet::WallBracingLabelsSelectionData, "selection ranges"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VeskModuleUndoController().Clear();
    // A panel whose label link was lost: OK binds it again.
    plan->GetWallData(1)->GetWallBracing(1)->setVoidLabel(nullptr);
    const State before = Now();
    WhenDialogShown<TFormVeskBaseEditor>([](TFormVeskBaseEditor& d) { d.btnOK->click(); });
    ASSERT_TRUE(Editor().RunDialog(c.dialog));
    const VeskBracingWallBracingClass* relabelled = plan->GetWallData(1)->GetWallBracing(1);
    ASSERT_TRUE(relabelled->voidLabel());
    EXPECT_EQ(relabelled->voidLabel(), plan->bracingLabels()->GetBracingVoidLabel(1));
    EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
    UndoRedo(true);
    EXPECT_TRUE(Now().plan == before.plan);
  }
}

TEST_F(LibraryLaunchersTest, TheWallDefinitionsOKRegeneratesEveryWallsStudsRefillsTheBoxAndIsUndoneWithTheFile) {
  // Studs at the general rule's spacing on every wall's face; only the
  // first wall has them laid yet. The three walls are alike (6000 long).
  for (VeskBracingWallDataClass* w : walls) {
    VeskBracingWallStudRulesClass* rules = w->FindStudRules(w->wallPlaneType());
    rules->setApply(true);
    rules->setApplyGeneral(true);
  }
  walls[0]->RecalculateAllStuds();
  const int studs = walls[0]->numberOfDraftWallSpans();
  ASSERT_GT(studs, 0);
  ASSERT_EQ(walls[2]->numberOfDraftWallSpans(), 0);
  const State before = Now();
  WhenDialogShown<TFormVeskBracingWallDefinitionEditor>([this](TFormVeskBracingWallDefinitionEditor& d) {
    // What Add and a typed name leave in the library.
    plan->bracingLibrary()->CreateAndAddWallDefinition()->setName(QStringLiteral("Block 190"));
    d.btnOK->click();
  });
  ASSERT_TRUE(Editor().RunDialog(VeskBracingDialogSet::WallDefinitions));
  QComboBox* box = Editor().findChild<QComboBox*>(QStringLiteral("cbWallDefinitions"));
  ASSERT_TRUE(box);
  EXPECT_GE(box->findText(QStringLiteral("Block 190")), 0) << "the box is refilled";
  for (int i = 1; i <= plan->numberOfWallData(); ++i)
    EXPECT_EQ(plan->GetWallData(i)->numberOfDraftWallSpans(), studs) << "wall " << i;
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  UndoRedo(true);
  // The plan's walls are framed again as they calculate after the undo (a
  // face whose rules apply always gets its studs): the library and its
  // file are what must come back.
  const State undone = Now();
  EXPECT_TRUE(undone.library == before.library) << wall_editor_test::FirstDifference(before.library, undone.library);
  EXPECT_TRUE(undone.file == before.file);
  EXPECT_LT(Editor().findChild<QComboBox*>(QStringLiteral("cbWallDefinitions"))->findText(QStringLiteral("Block 190")), 0);
}

TEST_F(LibraryLaunchersTest, ModelOptionsOpenTheBracingSettingsWhoseOKIsOneStepAndCancelNone) {
  plan->bracingModelSystemData()->FixUp();
  // Read through the plan each time: a settings snapshot read back is a new set.
  auto lintel = [this] {
    return plan->bracingModelSystemData()->studDefaultDataCollection()->FindStudDefaultData(wst_Lintel)->description();
  };
  const QString before = lintel();
  QAction* options = Window().MenuAction(QStringLiteral("ActionEditModelSystemData"));
  ASSERT_TRUE(options);
  const auto edit = [](TFormVeskBracingModelSystemDataEditor& d, bool ok) {
    auto* set = bracing_library_editing::BracingModelOf(d.veskModel())->bracingModelSystemData()->studDefaultDataCollection();
    set->FindStudDefaultData(wst_Lintel)->setDescription(QStringLiteral("Steel lintel"));
    ok ? d.btnOK->click() : d.reject();
  };
  WhenDialogShown<TFormVeskBracingModelSystemDataEditor>([&](auto& d) { edit(d, false); });
  options->trigger();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  EXPECT_EQ(lintel(), before) << "Cancel put the settings back";
  WhenDialogShown<TFormVeskBracingModelSystemDataEditor>([&](auto& d) { edit(d, true); });
  options->trigger();
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_EQ(lintel(), QStringLiteral("Steel lintel"));
  UndoRedo(true);
  EXPECT_EQ(lintel(), before);
  UndoRedo(false);
  EXPECT_EQ(lintel(), QStringLiteral("Steel lintel"));
}

TEST_F(LibraryLaunchersTest, EachImportEntryOpensTheImportOfItsKindAndTheDesignTimeRunsOnAfterCancel) {
  const char* const captions[] = {"Import wall bracing data", "Import wall definition data", "Import wall opening data",
                                  "Import span material data data"};
  const char* const entries[] = {"SubMenuItemImportWallBracings", "SubMenuItemImportWallDefinitions",
                                 "SubMenuItemImportWallOpenings", "SubMenuItemImportSpanMaterialData"};
  QSignalSpy designTime(&Editor(), &TFrameVeskInputEditor::onActivateMDTime);
  for (int part = 0; part < 4; ++part) {
    SCOPED_TRACE(captions[part]);
    QString caption;
    WhenDialogShown<TFormVeskBracingImportCommonData>([&](TFormVeskBracingImportCommonData& d) {
      caption = d.windowTitle();
      d.reject();
    });
    QAction* entry = Window().PlanAction(QLatin1String(entries[part]));
    ASSERT_TRUE(entry);
    Window().UpdatePlanMenuItems();
    ASSERT_TRUE(entry->isEnabled());
    const int before = int(designTime.count());
    entry->trigger();
    EXPECT_EQ(caption, QLatin1String(captions[part]));
    EXPECT_GT(designTime.count(), before);
  }
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}
