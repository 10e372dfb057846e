// The library and label dialogs opened from the plan editor: a library
// dialog's OK and its after-OK steps are one step that Undo and Redo take
// back and repeat, the library's file with the plan; the label dialogs'
// OK relabels the walls within that step; the fastener labels' Cancel
// still recalculates the current floor; the wall definitions' OK refills
// the editor's box; lines from a CAD drawing and the items the import data
// editor makes of them are one step each, their Cancel none.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingCommonVoid.h"
#include "VeskBracingFastener.h"
#include "VeskBracingFastenerEditor.h"
#include "VeskBracingFastenerLabelEditor.h"
#include "VeskBracingVoidLabel.h"
#include "VeskBracingVoidLabelCollection.h"
#include "VeskBracingVoidLabelListEditor.h"
#include "VeskBracingVoidLabelSelectionDataCollectionEditor.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallOpening.h"
#include "VeskBracingWallDefinitionEditor.h"
#include "VeskBracingModelSystemData.h"
#include "VeskBracingModelSystemDataEditor.h"
#include "VeskBracingWallStudRules.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskBracingImportCommonData.h"
#include "VeskBracingVoidDetailsEditor.h"
#include "VeskBracingVoidEditor.h"
#include "VeskBracingImportData.h"
#include "VeskBracingImportDataEditor.h"
#include "VeskBracingImportFromCADEditor.h"
#include "VeskDrawingPlane.h"
#include "VeskExceptions.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskDraftMaterialListEditor.h"
#include "WallEditorFixture.h"

using wall_editor_test::WhenDialogShown;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file and an empty one compare
// as equal. A test that relies on the bytes should first check that they are not empty or that
// they changed.
QByteArray FileBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LibraryLaunchersTest : public wall_editor_test::WallsOf<bracing_window_test::BracingWindowTest> {
 protected:
  // The base fixture comes first, since the plan, the settings and the walls used below are its
  // work. The dialogs are plugged in after the editor is fetched, and the messages are cleared
  // last so that a test starts with an empty error list.
  void SetUp() override {
    WallsOf::SetUp();
    // The library as the job opened it: in its file.
    plan->bracingLibrary()->SetModified();
    // Gives the tests a file to compare with. Without one, FileBytes would return an empty array
    // and a file check could pass with nothing behind it.
    plan->SaveCommonDataCollection(Settings()->dataBaseSystemPath(), nullptr);
    Editor();
    p_Plugged.emplace(std::vector<VeskBracingDialogSet>(std::begin(kRows), std::end(kRows)));
    VeskHeadlessMessages().clear();
  }
  // The reverse order of SetUp: the plugged dialogs go while the window and the plan of the base
  // fixture still stand.
  void TearDown() override {
    p_Plugged.reset();
    WallsOf::TearDown();
  }
  static constexpr VeskBracingDialogSet kRows[] = {
      VeskBracingDialogSet::Fasteners,         VeskBracingDialogSet::FastenersLabels,
      VeskBracingDialogSet::WallBracingLabels, VeskBracingDialogSet::WallBracingLabelsSelectionData,
      VeskBracingDialogSet::WallOpeningLabels, VeskBracingDialogSet::WallBracingsOpenings,
      VeskBracingDialogSet::WallDefinitions,   VeskBracingDialogSet::SpanMaterialData,
      VeskBracingDialogSet::FlooringMaterialData, VeskBracingDialogSet::ModelSystemData,
      VeskBracingDialogSet::ImportCommonData,  VeskBracingDialogSet::ImportFromCAD,
      VeskBracingDialogSet::ImportData};
  // Optional, so that the object lives from the end of SetUp to the start of TearDown and not as
  // long as the fixture object itself.
  std::optional<bracing_window_test::LibraryDialogsPlugged> p_Plugged;
  // The two parts are joined as they are, so the separator has to be in one of them already. It
  // names the file that SaveCommonDataCollection writes for the same folder.
  QString LibraryFile() { return Settings()->dataBaseSystemPath() + plan->GetCommonDataFileName(); }
  // What Undo must give back: the plan's and the library's XML, the file.
  struct State {
    // The three parts are kept apart so that ExpectSame can tell which of them an undo failed to
    // bring back.
    QString plan, library;
    QByteArray file;
    bool operator==(const State& o) const { return plan == o.plan && library == o.library && file == o.file; }
  };
  // Not a pure read: it refreshes the wall outlines before it writes the XML. Take every state
  // through it, so that two snapshots differ by what the step did and not by outlines that were
  // still to be updated.
  State Now() {
    plan->UpdateWallOutlines();  // as the redraw after an undo does
    return {Xml(), LibraryXml(), FileBytes(LibraryFile())};
  }
  // The checks are not fatal, so one call reports all the parts that differ. They compare inside
  // EXPECT_TRUE and print the first difference, because EXPECT_EQ would dump both whole XML texts
  // on a failure.
  void ExpectSame(const State& now, const State& want, const char* when) {
    EXPECT_TRUE(now.plan == want.plan) << when << ": " << wall_editor_test::FirstDifference(want.plan, now.plan);
    EXPECT_TRUE(now.library == want.library)
        << when << ": " << wall_editor_test::FirstDifference(want.library, now.library);
    EXPECT_TRUE(now.file == want.file) << when << ": the library file";
  }
  // The import buffer as the plan's snapshots hold it (the XML has none).
  QByteArray Buffer() {
    // State does not cover this buffer, so the import tests compare it next to ExpectSame.
    VeskMemoryStream stream;
    plan->importData()->SaveIt(stream);
    return stream.data();
  }
  // The menu state is brought up to date on each call, so isEnabled on the result fits the plan as
  // it is now. Call it again after a change instead of asking an action fetched earlier. Callers
  // check the result for null.
  QAction* Entry(const char* name) {
    QAction* a = Window().PlanAction(QLatin1String(name));
    Window().UpdatePlanMenuItems();
    return a;
  }
  // True undoes, false redoes. It goes through the window's own actions, so what the window does
  // around an undo is tested too, and the pending events are handled before the test reads the
  // plan.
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
    // The library is saved before the wall is changed, so the step has three parts to take back:
    // the group in memory, the group in the file and the wall's description.
    e.GetBracingModel()->SaveCommonDataCollection(Settings()->dataBaseSystemPath(), nullptr);
    e.GetBracingModel()->GetWallData(1)->setDescription(QStringLiteral("after OK"));
    return true;
  });
  const State before = Now();
  // An empty array would mean that there was no file to read, and the file comparison after Undo
  // would prove nothing.
  ASSERT_FALSE(before.file.isEmpty());
  ASSERT_TRUE(Editor().RunDialog(VeskBracingDialogSet::Fasteners));
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1) << "one step";
  const State after = Now();
  // Shows that the dialog did write the file. If the bytes had stayed the same, the file check
  // after Undo would pass without any restoring.
  ASSERT_NE(after.file, before.file);
  UndoRedo(true);
  ExpectSame(Now(), before, "undone");
  UndoRedo(false);
  ExpectSame(Now(), after, "redone");
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
}

TEST_F(LibraryLaunchersTest, TheLibraryEditorsOKIsUndoneWithItsFileAndItsCancelRecordsNothing) {
  // A new type of the first kind, its details taken as they come.
  const auto addType = [](TFormVeskBaseEditor& d) {
    // The cast is unchecked, so this function fits only the rows whose dialog is the void editor.
    // The details call is replaced by one that accepts at once, so no second modal dialog waits
    // for input.
    auto& list = static_cast<TFormVeskBracingVoidEditor&>(d);
    list.runDetails = [](TFormVeskBracingVoidDetailsEditor&) { return int(QDialog::Accepted); };
    // A failed ASSERT leaves only this lambda. The handler that called it still rejects the dialog
    // or clicks OK, so the test does not hang in an open dialog.
    ASSERT_TRUE(list.btnAdd->isEnabled());
    list.btnAdd->click();
  };
  // Each row runs twice with the same change, first cancelled and then accepted. The option tells
  // apart dialogs that share one entry: 0 opens the bracing types and 1 the opening types.
  const struct {
    VeskBracingDialogSet dialog;
    int option;
    const char* name;
    std::function<void(TFormVeskBaseEditor&)> change;
  } cases[] = {
      {VeskBracingDialogSet::Fasteners, 0, "fasteners",
       [](TFormVeskBaseEditor& d) { static_cast<TFormVeskBracingFastenerEditor&>(d).btnAddGroup->click(); }},
      {VeskBracingDialogSet::SpanMaterialData, 0, "span materials",
       [](TFormVeskBaseEditor& d) { static_cast<TFormVeskDraftMaterialListEditor&>(d).btnAdd->click(); }},
      {VeskBracingDialogSet::FlooringMaterialData, 0, "flooring materials",
       [](TFormVeskBaseEditor& d) { static_cast<TFormVeskDraftMaterialListEditor&>(d).btnAdd->click(); }},
      {VeskBracingDialogSet::WallBracingsOpenings, 0, "bracing types", addType},
      {VeskBracingDialogSet::WallBracingsOpenings, 1, "opening types", addType},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before ends with a redo and so leaves one step on the stack. Without clearing it,
    // the counts of 0 and 1 below would be wrong from the second case on.
    VeskModuleUndoController().Clear();
    // Taken anew for each case, because the redo at the end leaves the item in the library: the
    // span materials case starts with the fastener group of the first case already there.
    const State before = Now();
    // The handler has to be set before RunDialog, which returns only after the dialog has been
    // closed. The change is made and then rejected, so Cancel has something to take back.
    WhenDialogShown<TFormVeskBaseEditor>([&](TFormVeskBaseEditor& d) {
      c.change(d);
      d.reject();
    });
    EXPECT_FALSE(Editor().RunDialog(c.dialog, c.option));
    EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
    ExpectSame(Now(), before, "cancelled");
    WhenDialogShown<TFormVeskBaseEditor>([&](TFormVeskBaseEditor& d) {
      c.change(d);
      d.btnOK->click();
    });
    ASSERT_TRUE(Editor().RunDialog(c.dialog, c.option));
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
  // The precondition of the test: if the floor were still calculated here, the check after the
  // dialog would pass even if Cancel did nothing.
  ASSERT_FALSE(floor->calculated());
  WhenDialogShown<TFormVeskBracingFastenerLabelEditor>([](TFormVeskBracingFastenerLabelEditor& d) { d.reject(); });
  // False, as for any cancelled dialog, so the recalculation checked next cannot depend on the
  // result being true.
  EXPECT_FALSE(Editor().RunDialog(VeskBracingDialogSet::FastenersLabels));
  EXPECT_TRUE(floor->calculated());
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

TEST_F(LibraryLaunchersTest, TheLabelDialogsOKRelabelsTheWallsWithinItsOneStep) {
  VeskBracingCommonWallBracingClass* type = PanelType();
  VeskBracingWallBracingClass* panel = walls[0]->CreateAndAddWallBracing();
  panel->setCommonVoid(type);
  // These two calls build the label lists from the panel just added, so that label 1 exists before
  // its link is cut in the loop.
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
    // Fetched through the plan and not through the panel pointer above, since the second case runs
    // after an Undo has restored the plan. The plan counts from 1, so walls[0] is wall 1.
    const VeskBracingWallBracingClass* relabelled = plan->GetWallData(1)->GetWallBracing(1);
    ASSERT_TRUE(relabelled->voidLabel());
    // Compares pointers: the panel must hold the plan's own label object, not another one with the
    // same text.
    EXPECT_EQ(relabelled->voidLabel(), plan->bracingLabels()->GetBracingVoidLabel(1));
    EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
    UndoRedo(true);
    EXPECT_TRUE(Now().plan == before.plan);
  }
}

// "Edit Opening Labels...": a text typed for the openings' label and OK are
// one step that binds every wall's opening to it (one whose link was lost
// too); one Undo gives the plan and the library file back.
TEST_F(LibraryLaunchersTest, TheOpeningLabelsOKRelabelsTheWallsOpeningsWithinItsOneStep) {
  VeskBracingCommonWallOpeningClass* type = plan->bracingLibrary()->CreateAndAddWallOpening();
  type->setName(QStringLiteral("W1200"));
  // The middle wall stays without an opening, so the relabelling also has to pass a wall that has
  // nothing to label.
  for (VeskBracingWallDataClass* w : {walls[0], walls[2]}) {
    VeskBracingWallOpeningClass* opening = w->CreateAndAddWallOpening();
    opening->setCommonVoid(type);
    opening->SetInitialData();
  }
  plan->FixUp();
  plan->RestoreVoidLabelLists();
  // Two openings of one type share one label, so the list holds 1 and not 2. The handler below
  // relies on this when it types into row 0.
  ASSERT_EQ(plan->openingLabels()->numberOfBracingVoidLabels(), 1);
  const QString was = plan->openingLabels()->GetBracingVoidLabel(1)->voidLabel();
  VeskModuleUndoController().Clear();
  // Only the third wall loses its link; the first wall keeps its own. The loop after OK thus
  // checks both a link that was kept and one that had to be bound again.
  plan->GetWallData(3)->GetWallOpening(1)->setVoidLabel(nullptr);
  const State before = Now();
  bool listed = false;
  WhenDialogShown<TFormVeskBracingWallOpeningLabelEditor>([&listed](TFormVeskBracingWallOpeningLabelEditor& d) {
    // The text is typed only if the grid has its one row, but OK is clicked either way so that the
    // dialog closes. The flag is asserted outside, where a failure ends the test itself.
    listed = d.StringGrid->DataRowCount() == 1;
    if (listed) wall_editor_test::TypeInCell(d.StringGrid, 0, d.columnLabel(), QStringLiteral("WO7"));
    d.btnOK->click();
  });
  ASSERT_TRUE(Editor().RunDialog(VeskBracingDialogSet::WallOpeningLabels));
  ASSERT_TRUE(listed);
  for (int wall : {1, 3}) {
    SCOPED_TRACE(wall);
    const VeskBracingVoidLabelClass* label = plan->GetWallData(wall)->GetWallOpening(1)->voidLabel();
    ASSERT_TRUE(label);
    // Both walls are compared with the same label object, so the typed text reaches them through
    // the shared label and not through a copy for each wall.
    EXPECT_EQ(label, plan->openingLabels()->GetBracingVoidLabel(1));
    EXPECT_EQ(label->voidLabel(), QStringLiteral("WO7"));
  }
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  UndoRedo(true);
  ExpectSame(Now(), before, "undone");
  EXPECT_EQ(plan->openingLabels()->GetBracingVoidLabel(1)->voidLabel(), was);
}

TEST_F(LibraryLaunchersTest, TheWallDefinitionsOKRegeneratesEveryWallsStudsRefillsTheBoxAndIsUndoneWithTheFile) {
  // Studs at the general rule's spacing on every wall's face; only the
  // first wall has them laid yet. The three walls are alike (6000 long).
  for (VeskBracingWallDataClass* w : walls) {
    // A wall holds its stud rules by plane type, so the rules set here are those of the wall's own
    // plane type. Both flags are switched on for each wall, but no studs are laid by this loop.
    VeskBracingWallStudRulesClass* rules = w->FindStudRules(w->wallPlaneType());
    rules->setApply(true);
    rules->setApplyGeneral(true);
  }
  walls[0]->RecalculateAllStuds();
  // The first wall's count is the expected number for the others. The third wall is checked to
  // have none, so any studs found there after OK were laid by the dialog's step.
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
  // findText gives -1 for a text that is not in the box, so 0 or more means found. The check after
  // Undo uses the same rule the other way round: below 0 means that the name has left the box
  // again.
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
  // The change goes to the model that the dialog edits and not to its input fields. Cancel
  // therefore has to restore data and cannot just drop typed text.
  const auto edit = [](TFormVeskBracingModelSystemDataEditor& d, bool ok) {
    auto* set = bracing_library_editing::BracingModelOf(d.veskModel())->bracingModelSystemData()->studDefaultDataCollection();
    set->FindStudDefaultData(wst_Lintel)->setDescription(QStringLiteral("Steel lintel"));
    ok ? d.btnOK->click() : d.reject();
  };
  WhenDialogShown<TFormVeskBracingModelSystemDataEditor>([&](auto& d) { edit(d, false); });
  // The trigger returns after the handler has closed the dialog, so the checks can follow
  // directly.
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
  // This list and the next are read with the same index: the caption at a position belongs to the
  // menu entry at that position. A new kind needs a line in both and a higher loop limit.
  const char* const captions[] = {"Import wall bracing data", "Import wall definition data", "Import wall opening data",
                                  "Import span material data data"};
  const char* const entries[] = {"SubMenuItemImportWallBracings", "SubMenuItemImportWallDefinitions",
                                 "SubMenuItemImportWallOpenings", "SubMenuItemImportSpanMaterialData"};
  // The spy counts over the whole loop, so each pass compares with the count taken just before its
  // trigger instead of with a fixed number.
  QSignalSpy designTime(&Editor(), &TFrameVeskInputEditor::onActivateMDTime);
  for (int part = 0; part < 4; ++part) {
    SCOPED_TRACE(captions[part]);
    // Stays empty if no dialog of this type appears, so the caption check also fails when an entry
    // opens nothing.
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

namespace {

// A drawing in millimetres: a line (0, 0)-(3000, 0) and a line
// (3000, 0)-(3000, 2000).
QString WriteTwoLines(const QTemporaryDir& dir) {
  // DXF text is made of pairs of lines, a group code and its value. Codes 10, 20 and 30 carry the
  // start point of a LINE and 11, 21 and 31 its end, so the first line gets 0, 0, 0 and 3000, 0,
  // 0.
  QString t = QStringLiteral("0\nSECTION\n2\nENTITIES\n");
  for (const auto& [x1, y1, x2, y2] : {std::array<int, 4>{0, 0, 3000, 0}, std::array<int, 4>{3000, 0, 3000, 2000}})
    t += QStringLiteral("0\nLINE\n8\n0\n10\n%1\n20\n%2\n30\n0\n11\n%3\n21\n%4\n31\n0\n").arg(x1).arg(y1).arg(x2).arg(y2);
  t += QStringLiteral("0\nENDSEC\n0\nEOF\n");
  const QString path = dir.filePath(QStringLiteral("ground.dxf"));
  QFile f(path);
  // ASSERT cannot be used in a function that returns a value, so a failure to open is only
  // reported here. The file is closed and its text written out when f goes out of scope.
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(t.toLatin1());
  return path;
}

// The clicks land on the middle of each line, (1500, 0) and (3000, 1000), away from the shared end
// (3000, 0) where either line could be hit. The flag on the second click keeps the first line
// picked. ToScreen makes the clicks fit whatever zoom the view has.
void PickBothLines(TFormVeskBracingImportFromCADEditor& d) {
  d.ClickAt(d.view().ToScreen(QPointF(1500, 0)), false);
  d.ClickAt(d.view().ToScreen(QPointF(3000, 1000)), true);
}

}  // namespace

TEST_F(LibraryLaunchersTest, ImportFromCADOpensOnTheLastFileItsCancelRecordsNothingAndItsOKIsOneStep) {
  QTemporaryDir dir;
  const QString drawing = WriteTwoLines(dir);
  // Has to be set before the entry is triggered, since the dialog takes its file from this setting
  // when it opens.
  Settings()->setLastCADFile(drawing);
  QAction* import = Entry("MenuItemImportFromCAD");
  ASSERT_TRUE(import);
  ASSERT_TRUE(import->isEnabled());
  QAction* place = Entry("ActionEditImportData");
  ASSERT_TRUE(place);
  EXPECT_FALSE(place->isEnabled()) << "nothing to place yet";
  const State before = Now();
  // The later checks compare with these bytes and do not ask for an empty array, since a buffer
  // without lines may still write something.
  const QByteArray empty = Buffer();
  // Picked, then cancelled.
  QString opened;
  size_t picked = 0;
  WhenDialogShown<TFormVeskBracingImportFromCADEditor>([&](TFormVeskBracingImportFromCADEditor& d) {
    opened = d.fileName();
    PickBothLines(d);
    picked = d.picked().size();
    d.reject();
  });
  import->trigger();
  EXPECT_EQ(opened, drawing) << "opens on the last CAD file";
  // Shows that the two clicks did pick both lines, so the cancelled run had a selection to drop.
  EXPECT_EQ(picked, 2u);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  ExpectSame(Now(), before, "cancelled");
  EXPECT_EQ(Buffer(), empty);
  // OK with nothing picked keeps the buffer: no step.
  WhenDialogShown<TFormVeskBracingImportFromCADEditor>([](TFormVeskBracingImportFromCADEditor& d) { d.btnOK->click(); });
  import->trigger();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  EXPECT_EQ(Buffer(), empty);
  // Both lines: one step; the placing entry opens up on the floor plane.
  WhenDialogShown<TFormVeskBracingImportFromCADEditor>([](TFormVeskBracingImportFromCADEditor& d) {
    PickBothLines(d);
    d.btnOK->click();
  });
  import->trigger();
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  ASSERT_EQ(plan->importData()->numberOfSpans(), 2);
  const QByteArray imported = Buffer();
  EXPECT_TRUE(Entry("ActionEditImportData")->isEnabled());
  UndoRedo(true);
  EXPECT_EQ(Buffer(), empty);
  ExpectSame(Now(), before, "undone");
  UndoRedo(false);
  EXPECT_EQ(Buffer(), imported);
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
}

TEST_F(LibraryLaunchersTest, EditImportDataMakesItsItemsOnTheFloorPlaneAsOneStepAndIsOffOtherPlanes) {
  // Each text is one line as x1 y1 x2 y2, the same two lines as in the drawing above, put into the
  // buffer without the CAD dialog.
  plan->UpdateImportData({QStringLiteral("0 0 3000 0"), QStringLiteral("3000 0 3000 2000")});
  plan->importData()->setElementType(det_ConstructionSpan);
  Editor().RefreshControls();
  QAction* place = Entry("ActionEditImportData");
  ASSERT_TRUE(place);
  ASSERT_TRUE(place->isEnabled());
  const State before = Now();
  const QByteArray buffer = Buffer();
  // The new items are added behind the existing ones, so after OK they are the numbers lines + 1
  // and lines + 2.
  const int lines = plan->numberOfConstructionSpans();
  // The point at (0, 0) onto (1000, 500): the whole buffer moves with it.
  auto translate = [](TFormVeskBracingImportDataEditor& d) {
    // Node 1 is the point at (0, 0), which the current X of 0 confirms. Moving it to (1000, 500)
    // shifts all points by that much, so (3000, 0) goes to (4000, 500) and (3000, 2000) to (4000,
    // 2500).
    d.NodeClicked(1);
    EXPECT_EQ(d.ebCurrentX->text(), QStringLiteral("0"));
    EXPECT_TRUE(d.btnTranslate->isEnabled());
    d.ebNewX->setText(QStringLiteral("1000"));
    d.ebNewY->setText(QStringLiteral("500"));
    d.btnTranslate->click();
  };
  WhenDialogShown<TFormVeskBracingImportDataEditor>([&](TFormVeskBracingImportDataEditor& d) {
    translate(d);
    d.reject();
  });
  place->trigger();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  ExpectSame(Now(), before, "cancelled");
  EXPECT_EQ(Buffer(), buffer) << "Cancel puts the translation back";
  WhenDialogShown<TFormVeskBracingImportDataEditor>([&](TFormVeskBracingImportDataEditor& d) {
    translate(d);
    d.btnOK->click();
  });
  place->trigger();
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1) << "the items and the moved buffer, one step";
  ASSERT_EQ(plan->numberOfConstructionSpans(), lines + 2);
  // On the floor plane at level 0, where the translated lines lie.
  const VeskDrawingPlaneClass* floor = Editor().GetCurrentDrawingPlane();
  ASSERT_TRUE(floor);
  double lengths = 0;
  for (int i = lines + 1; i <= lines + 2; ++i) {
    const TPoint3D a = plan->GetConstructionSpan(i)->INode()->point(), b = plan->GetConstructionSpan(i)->JNode()->point();
    // Y is the height in the plan's space, and the drawing's second coordinate lies along Z. That
    // is why the lengths are measured from X and Z.
    EXPECT_NEAR(a.Y, 0, 1e-6);
    EXPECT_NEAR(b.Y, 0, 1e-6);
    lengths += std::hypot(b.X - a.X, b.Z - a.Z);
  }
  // 3000 + 2000 = 5000. The sum does not depend on the order of the two items or on the direction
  // in which Z runs, and a pure move leaves it as it was.
  EXPECT_NEAR(lengths, 5000, 1e-6);
  const TPoint3D first = plan->GetConstructionSpan(lines + 1)->INode()->point();
  EXPECT_NEAR(first.X, 1000, 1e-6);
  const State after = Now();
  UndoRedo(true);
  ExpectSame(Now(), before, "undone");
  // The step changed the buffer as well as the plan, and ExpectSame does not look at the buffer,
  // so it is compared on its own.
  EXPECT_EQ(Buffer(), buffer);
  UndoRedo(false);
  ExpectSame(Now(), after, "redone");
  // Off a floor plane the entry is disabled, the buffer full as it is.
  plan->CreateAndAddDrawingPlane(dpt_XYPlane)->setName(QStringLiteral("Front"));
  TFrameVeskCommonDraftInputEditor& e = Editor();
  e.RefreshControls();
  // The page with the planes grid has to be the visible one and its events handled before the
  // click below, because the click position comes from the grid's laid out rows.
  e.pcInput->setCurrentWidget(e.StringGridPlanes->parentWidget());
  QCoreApplication::processEvents();
  // Stays -1 if no row holds an XY plane, which the check after the loop catches before the row is
  // used. The cast gives null for a row whose object is not a drawing plane, and such a row is
  // skipped.
  int row = -1;
  for (int r = 0; r < e.StringGridPlanes->rowCount(); ++r)
    if (auto* pl = dynamic_cast<VeskDrawingPlaneClass*>(e.RowObject(e.StringGridPlanes, r)); pl && pl->planType() == dpt_XYPlane)
      row = r;
  ASSERT_GE(row, 0);
  // An item view takes its mouse events on the viewport, and visualItemRect is in viewport
  // coordinates, so the click goes there and not to the grid itself.
  QTest::mouseClick(e.StringGridPlanes->viewport(), Qt::LeftButton, Qt::NoModifier,
                    e.StringGridPlanes->visualItemRect(e.StringGridPlanes->item(row, 1)).center());
  ASSERT_EQ(e.GetCurrentDrawingPlane()->planType(), dpt_XYPlane);
  // Rules out the other reason for a disabled entry: with lines still in the buffer, only the
  // plane can have switched it off.
  ASSERT_GT(plan->importData()->numberOfSpans(), 0);
  EXPECT_FALSE(Entry("ActionEditImportData")->isEnabled());
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
}

// The real fasteners dialog closed with OK (its OK writes the library
// file), then a step after it raises: told, no step, the plan, the library
// and its file as they were, and no hourglass, dimmer or dialog left.
TEST_F(LibraryLaunchersTest, AStepRaisingAfterALibraryDialogsOKLeavesPlanLibraryAndFileAsTheyWere) {
  // The real launcher is fetched before the registration below takes its place for this set.
  // Looked up later, the failing launcher could find itself and call itself without end. The
  // lambda keeps its own copy.
  const VeskBracingDialogLauncher fasteners = BracingDialogLauncher(VeskBracingDialogSet::Fasteners);
  ASSERT_TRUE(fasteners);
  VeskBracingDialogRegistration failing(VeskBracingDialogSet::Fasteners,
                                        [fasteners](TFrameVeskCommonDraftInputEditor& e, int option) {
                                          const bool ok = fasteners(e, option);
                                          // The wall is changed before the throw, so there is a
                                          // plan change to take back besides the library and its
                                          // file, which the dialog's OK has written by then.
                                          e.GetBracingModel()->GetWallData(1)->setDescription(QStringLiteral("after OK"));
                                          if (ok) throw EVeskException(QStringLiteral("The plan could not be updated."));
                                          return ok;
                                        });
  const State before = Now();
  WhenDialogShown<TFormVeskBracingFastenerEditor>([](TFormVeskBracingFastenerEditor& d) {
    d.btnAddGroup->click();
    d.btnOK->click();
  });
  VeskHeadlessMessages().clear();
  // The exception does not reach the test: RunDialog reports its text as an error message and
  // returns false, as after a Cancel.
  EXPECT_FALSE(Editor().RunDialog(VeskBracingDialogSet::Fasteners));
  EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{"The plan could not be updated."});
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  ExpectSame(Now(), before, "raised");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(Editor().hasDimmer());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // A closed dialog may still exist as a hidden widget, so only visible dialogs count as left
  // over.
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<QDialog*>(w) && w->isVisible()) << w->objectName().toStdString();
}

// "Wall openings..." of the import: an opening copied from another
// office's library and OK are one step that Undo takes back with the
// library file, Redo repeating both.
TEST_F(LibraryLaunchersTest, AnImportOfAnotherLibrarysOpeningIsOneStepWithTheLibraryFile) {
  QTemporaryDir source;
  {
    // The block ends the life of this second library before the import starts, so the dialog can
    // get the opening only from the saved file.
    VeskBracingCommonDataCollectionClass other(nullptr);
    other.CreateAndAddWallOpening()->setName(QStringLiteral("W9 other office"));
    other.SetModified();
    // The dialog is given just a folder, so the file has to carry the library's standard name to
    // be found there.
    other.SaveToFile(QDir(source.path()).filePath(QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName)),
                     nullptr);
  }
  // Asks the plan for its library on each call and keeps no pointer, so it can be used again after
  // Undo and Redo. Library items are counted from 1.
  auto has = [this] {
    for (int i = 1; i <= plan->bracingLibrary()->numberOfWallOpenings(); ++i)
      if (plan->bracingLibrary()->GetWallOpening(i)->name() == QLatin1String("W9 other office")) return true;
    return false;
  };
  const State before = Now();
  WhenDialogShown<TFormVeskBracingImportCommonData>([&source](TFormVeskBracingImportCommonData& d) {
    // Replaces the folder question with a fixed answer, so no chooser waits for input. The source
    // has to be opened before Copy All, which has nothing to copy until then.
    d.chooseFolder = [&source] { return source.path(); };
    d.btnOpenSource->click();
    d.btnCopyAll->click();
    d.btnOK->click();
  });
  QAction* entry = Entry("SubMenuItemImportWallOpenings");
  ASSERT_TRUE(entry && entry->isEnabled());
  entry->trigger();
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  ASSERT_TRUE(has());
  const State after = Now();
  EXPECT_NE(after.file, before.file) << "OK wrote the library";
  UndoRedo(true);
  ExpectSame(Now(), before, "undone");
  EXPECT_FALSE(has());
  UndoRedo(false);
  ExpectSame(Now(), after, "redone");
  EXPECT_TRUE(has());
}

// "Edit Fasteners Labels...": a label typed for a fastener a panel uses and
// OK are one step that Undo takes back with the library file.
TEST_F(LibraryLaunchersTest, AFastenerLabelsOKIsOneStepWithTheLibraryFile) {
  VeskBracingFastenerGroupClass* group = plan->bracingLibrary()->CreateAndAddFastenerGroup();
  VeskBracingFastenerClass* fastener = group->CreateAndAddFastener();
  fastener->setFastenerLabel(QStringLiteral("T1"));
  // The panel is tied to the fastener because the dialog lists fasteners in use; this one use
  // gives the single row that the handler expects.
  VeskBracingWallBracingClass* panel = walls[0]->CreateAndAddWallBracing();
  panel->setCommonVoid(PanelType());
  panel->SetInitialData();
  panel->setFastenerGroup(group);
  panel->setFastener(fastener);
  plan->bracingLibrary()->SetModified();
  // Saved before the first state is taken, so that the file already holds the group with T1. The
  // file then differs after OK by the dialog's work alone.
  plan->SaveCommonDataCollection(Settings()->dataBaseSystemPath(), nullptr);
  const State before = Now();
  bool listed = false;
  WhenDialogShown<TFormVeskBracingFastenerLabelEditor>([&listed](TFormVeskBracingFastenerLabelEditor& d) {
    listed = d.StringGrid->DataRowCount() == 1;
    if (listed) wall_editor_test::TypeInCell(d.StringGrid, 0, TFormVeskBracingFastenerLabelEditor::columnLabel,
                                             QStringLiteral("Z9"));
    d.btnOK->click();
  });
  ASSERT_TRUE(Editor().RunDialog(VeskBracingDialogSet::FastenersLabels));
  ASSERT_TRUE(listed);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  const State after = Now();
  EXPECT_NE(after.file, before.file) << "OK wrote the label";
  UndoRedo(true);
  ExpectSame(Now(), before, "undone");
  UndoRedo(false);
  ExpectSame(Now(), after, "redone");
}

// The library as a new database holds it, read from its file by a fresh
// reader: no model group. A library dialog's OK, then Undo: the file comes
// back byte for byte, with no default group a fix-up made up.
TEST_F(LibraryLaunchersTest, UndoWritesALibraryWithoutModelGroupsBackByteForByte) {
  QFile file(LibraryFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  file.close();
  // The file holds two bytes for each character, so its size is halved here and doubled again when
  // the text is written back.
  QString xml = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  const qsizetype before = xml.size();
  // The self-closing elements must go first. The second pattern would also match the start of such
  // an element and then run on to the next closing tag, taking everything between with it.
  xml.remove(QRegularExpression(QStringLiteral("<VeskMemberModelGroupClass[^>]*/>\\s*")));
  // The match is the shortest one, so it stops at the first closing tag and leaves what stands
  // between two groups. The option lets the dot cross line ends, as an element may span several
  // lines.
  xml.remove(QRegularExpression(QStringLiteral("<VeskMemberModelGroupClass[^>]*>.*?</VeskMemberModelGroupClass>\\s*"),
                                QRegularExpression::DotMatchesEverythingOption));
  ASSERT_LT(xml.size(), before) << "the new library's default group is in its file";
  // Truncated, because the new text is shorter and the end of the old one would otherwise stay
  // behind it.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2);
  file.close();
  plan->LoadCommonCollections(plan, Settings()->dataBaseSystemPath(), false, Settings(), nullptr);
  plan->FixUp();
  // Neither loading nor FixUp may have added a default group, or the rest of the test would start
  // from a library that already has one.
  ASSERT_EQ(plan->bracingLibrary()->numberOfModelGroups(), 0);
  // The file as the library writes itself.
  plan->bracingLibrary()->SetModified();
  plan->SaveCommonDataCollection(Settings()->dataBaseSystemPath(), nullptr);
  const QByteArray stripped = FileBytes(LibraryFile());
  VeskBracingDialogRegistration dialog(VeskBracingDialogSet::Fasteners, [this](TFrameVeskCommonDraftInputEditor& e, int) {
    e.GetBracingModel()->bracingLibrary()->CreateAndAddFastenerGroup()->setName(QStringLiteral("Nails"));
    e.GetBracingModel()->SaveCommonDataCollection(Settings()->dataBaseSystemPath(), nullptr);
    return true;
  });
  ASSERT_TRUE(Editor().RunDialog(VeskBracingDialogSet::Fasteners));
  ASSERT_NE(FileBytes(LibraryFile()), stripped);
  UndoRedo(true);
  // Checks the library in memory as well as the file: a group added only in memory would not show
  // in the bytes until the next save.
  EXPECT_EQ(plan->bracingLibrary()->numberOfModelGroups(), 0);
  EXPECT_TRUE(FileBytes(LibraryFile()) == stripped) << "the library file as it was read";
}
