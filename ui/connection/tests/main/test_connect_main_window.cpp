// The connection module window as a user drives it: the suite runs
// "ZOZIruvurur" on the job's connection marks, the joint grid adds, retypes
// and deletes joints (each one undo step) and the pages follow the joint.
// Screenshots go to ZURI_SCREENSHOT_DIR when it is set.
#include "ConnectWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskBoltGroup.h"
#include "VeskBoltCollection.h"
#include <algorithm>
#include "VeskBoltGroupEditor.h"
#include "VeskCommonDataCollection.h"
#include "VeskNotes.h"
#include "VeskAddictSpellRichEdit.h"
#include "ZoziRuvururJointEntryEditors.h"
#include "ZoziRuvururMarkForms.h"
#include "RafterCapPlateData.h"
#include <QFocusEvent>
#include <QSpinBox>
#include "VeskLibraryServices.h"
#include "ZoziRuvururBoltDataEditor.h"

namespace {

using ConnectMainWindowTest = connect_window_test::ConnectWindowFixture;

TEST_F(ConnectMainWindowTest, TheSuiteRunsZoziRuvururOnTheConnectionMarks) {
  RegisterZoziRuvururWindow();
  ASSERT_TRUE(HasModuleWindow(QStringLiteral("zoziruvurur")));
  TFormZoziRuvururMain& w = Window();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("ZOZIruvurur - Steel connections: joint design to AS 4100"));
  EXPECT_EQ(w.GetReportType(), rt_Connect);
  TFrameZoziRuvururInputEditor& e = Editor();
  // No marks: nothing to edit or print.
  EXPECT_EQ(e.lbCurentMark->text(), QStringLiteral("No mark"));
  EXPECT_EQ(e.NumMarksLabel->text(), QStringLiteral("0 Marks In Current Job"));
  EXPECT_FALSE(e.btnAddJoint->isEnabled());
  EXPECT_FALSE(e.pcMain->isEnabled());
  w.UpdateConnectMenuItems();
  for (const char* name : {"ActionPrintAllMembers", "ActionPrintAllJoints", "ActionPrintCurrentJoint",
                           "ActionReplaceMaterialProperties"})
    EXPECT_FALSE(w.ConnectAction(QLatin1String(name))->isEnabled()) << name;
  RegisterModuleWindow(QStringLiteral("ZOZIruvurur"), nullptr);
}

// Run by the launcher (application-modal) on a first start, the window
// opens large inside the screen and Save follows the deletion of a mark.
TEST_F(ConnectMainWindowTest, RunModalOnAFirstStartItOpensLargeAndSaveFollowsAnEdit) {
  RegisterZoziRuvururWindow();
  Add(QStringLiteral("C1"));
  Add(QStringLiteral("C2"));
  ExpectModalRunOpensLargeAndSaveFollowsADeletion(QStringLiteral("ZOZIruvurur"),
                                                  [this] { return connect->numberOfMembers(); });
  RegisterModuleWindow(QStringLiteral("ZOZIruvurur"), nullptr);
}

// The joint buttons stand in the fixed-width left panel: each shows its
// caption whole ("Unselect all" read "nselect a" with six in one row).
TEST_F(ConnectMainWindowTest, TheJointButtonsShowTheirCaptionsWhole) {
  Add(QStringLiteral("C1"));
  TFrameZoziRuvururInputEditor& e = Editor();
  QCoreApplication::processEvents();
  for (QPushButton* b : {e.btnAddJoint, e.btnCopyJoint, e.btnDeleteJoint, e.btnSelectAll, e.btnUnSelectAll,
                         e.btnAutoFixUp}) {
    ASSERT_TRUE(b->isVisible()) << b->text().toStdString();
    EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
  }
  SaveReviewShot(&Window(), "connection_joint_buttons");
}

TEST_F(ConnectMainWindowTest, TheJointGridAddsRetypesAndDeletesJointsOneUndoEach) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  TFrameZoziRuvururInputEditor& e = Editor();
  EXPECT_EQ(e.NumMarksLabel->text(), QStringLiteral("1 Mark In Current Job"));
  EXPECT_EQ(e.lbCurentMark->text(), QStringLiteral("C1"));
  // Without joints: the Column page alone, Add only.
  EXPECT_EQ(VisibleTabs(e.pcMain).size(), 1);
  EXPECT_EQ(VisibleTabs(e.pcColumn), (QStringList{QStringLiteral("Design"), QStringLiteral("Material")}));
  EXPECT_EQ(e.StringGridJoints->rowCount(), 1);
  EXPECT_EQ(e.StringGridJoints->cellWidget(0, 2), nullptr) << "the empty row has no check box";
  EXPECT_TRUE(e.btnAddJoint->isEnabled());
  EXPECT_FALSE(e.btnCopyJoint->isEnabled());
  EXPECT_FALSE(e.btnDeleteJoint->isEnabled());
  SaveReviewShot(&Window(), "connect_window_column_page");

  TController& undo = VeskModuleUndoController();
  const int before = undo.undoCount();
  e.btnAddJoint->click();
  ASSERT_EQ(c1->numberOfConnectJoints(), 1);
  EXPECT_EQ(e.lbCurentMark->text(), QStringLiteral("C1 - Connection joint 1"));
  EXPECT_EQ(undo.undoCount(), before + 1);
  EXPECT_TRUE(e.btnDeleteJoint->isEnabled());
  EXPECT_TRUE(VisibleTabs(e.pcMain).contains(QStringLiteral("Design")));
  EXPECT_FALSE(e.pcMain->isTabVisible(e.pcMain->indexOf(e.tsRafterData))) << "a simple joint has no rafter";

  // The type picked in the grid: the rafter shows, one undo takes it away.
  auto* type = qobject_cast<QComboBox*>(e.StringGridJoints->cellWidget(0, 1));
  ASSERT_TRUE(type);
  type->setCurrentIndex(int(jt_Flange));
  emit type->activated(int(jt_Flange));
  EXPECT_EQ(c1->GetConnectJoint(1)->jointType(), jt_Flange);
  EXPECT_EQ(undo.undoCount(), before + 2);
  EXPECT_TRUE(e.pcMain->isTabVisible(e.pcMain->indexOf(e.tsRafterData)));
  EXPECT_TRUE(e.pcMain->isTabVisible(e.pcMain->indexOf(e.tsJointElemens)));
  e.pcMain->setCurrentWidget(e.tsJointElemens);
  QCoreApplication::processEvents();
  SaveReviewShot(&Window(), "connect_window_flange_joint_items");
  undo.Undo(road->model());
  e.DoOnUndoRedo();
  ASSERT_EQ(c1->numberOfConnectJoints(), 1);
  EXPECT_EQ(c1->GetConnectJoint(1)->jointType(), jt_Simple);
  EXPECT_FALSE(e.pcMain->isTabVisible(e.pcMain->indexOf(e.tsRafterData)));

  // The tick: one step.
  auto* show = qobject_cast<QCheckBox*>(e.StringGridJoints->cellWidget(0, 2));
  ASSERT_TRUE(show);
  show->click();
  EXPECT_FALSE(c1->GetConnectJoint(1)->visible());
  EXPECT_EQ(undo.undoCount(), before + 2);

  // The only joint deleted: one empty row, no current joint.
  e.btnDeleteJoint->click();
  EXPECT_EQ(c1->numberOfConnectJoints(), 0);
  EXPECT_EQ(c1->currentConnectJoint(), nullptr);
  EXPECT_EQ(e.StringGridJoints->rowCount(), 1);
  EXPECT_EQ(e.lbCurentMark->text(), QStringLiteral("C1"));
  EXPECT_FALSE(e.btnDeleteJoint->isEnabled());

  // A locked mark takes no joint.
  c1->setLocked(true);
  e.EnableControls();
  EXPECT_FALSE(e.btnAddJoint->isEnabled());
}

// PF1 with two flange joints, the first one's bolts 30 mm long (refused).
// Joint 2's row clicked: Design refuses joint 1, which becomes current, and
// the grid, the header and the pages all show joint 1, so the header names
// the row highlighted. The column's pages say the primary member is the
// mark's, for both joints. Delete asks about the joint by name and, answered
// No, deletes nothing.
TEST_F(ConnectMainWindowTest, TheHeaderNamesTheRowShownAndTheColumnIsTheMarks) {
  ZoziRuvururMemberClass* pf1 = Add(QStringLiteral("PF1"));
  ZoziRuvururJointClass* first = FlangeJoint(pf1, ct_EndPlate);
  for (BoltDataClass* b : {static_cast<BoltDataClass*>(first->boltTopData()),
                           static_cast<BoltDataClass*>(first->boltBottomData())})
    b->setBoltGBLName(QStringLiteral("8.8/S, M20, 30"));
  ZoziRuvururJointClass* second = FlangeJoint(pf1, ct_EndPlate);
  second->rafterSteelData()->setRafterDistance(600);
  pf1->setCurrentConnectJoint(first);
  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  ASSERT_EQ(e.StringGridJoints->rowCount(), 2);
  VeskHeadlessMessages().clear();
  e.StringGridJoints->setCurrentCell(1, 0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().join(u' ').contains(QStringLiteral("too short")))
      << VeskHeadlessMessages().dialogs().join(u'|').toStdString();
  ASSERT_EQ(pf1->currentConnectJoint(), first) << "the check makes the refused joint current";
  EXPECT_EQ(e.StringGridJoints->currentRow(), 0);
  EXPECT_EQ(e.lbCurentMark->text(), QStringLiteral("PF1 - ") + first->name());
  EXPECT_EQ(e.GetSelectedJoint(), first);

  e.pcMain->setCurrentWidget(e.tsColumnData);
  QCoreApplication::processEvents();
  EXPECT_TRUE(e.lbPrimaryNote->isVisible());
  EXPECT_EQ(e.lbPrimaryNote->text(), QStringLiteral("The primary member is the mark's: its material, length and crops "
                                                    "serve every joint of PF1 (2 joints), and a change here designs "
                                                    "each of them again."));
  SaveReviewShot(&Window(), "connect_primary_is_the_marks");

  Settings()->systemData.ConfirmToDelete = true;
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueAnswer(false);
  e.btnDeleteJoint->click();
  EXPECT_EQ(VeskHeadlessMessages().dialogs().value(0),
            QStringLiteral("Are you sure you wish to delete the connection joint \"%1\" of PF1?\n\n"
                           "(See Set>System>Preferences>General to remove this prompt)")
                .arg(first->name()));
  EXPECT_EQ(pf1->numberOfConnectJoints(), 2);
  Settings()->systemData.ConfirmToDelete = false;
}

TEST_F(ConnectMainWindowTest, ChoosingTheCurrentMarkAgainRecordsNothing) {
  Add(QStringLiteral("C1"));
  Add(QStringLiteral("C2"));
  TFrameZoziRuvururInputEditor& e = Editor();
  EXPECT_EQ(e.NumMarksLabel->text(), QStringLiteral("2 Marks In Current Job"));
  TController& undo = VeskModuleUndoController();
  const int before = undo.undoCount();
  VeskMemberClass* current = connect->currentMember();
  ASSERT_NE(current, nullptr);
  const int currentRow = current == e.selectedMember() ? e.lvAvaliableMarks->currentRow() : -1;
  ASSERT_GE(currentRow, 0);
  e.lvAvaliableMarks->item(currentRow)->setSelected(true);
  e.SelectListedMark();
  EXPECT_EQ(undo.undoCount(), before);
  e.lvAvaliableMarks->setCurrentRow(1 - currentRow);
  ASSERT_NE(connect->currentMember(), current);
  EXPECT_EQ(undo.undoCount(), before + 1);
  EXPECT_EQ(e.lbCurentMark->text(), connect->currentMember()->markName());
  undo.Undo(road->model());
  EXPECT_EQ(connect->currentMember(), current);
}

// The picture of a default model is copied beside the job under the mark's
// name, and only from the models' own folder; a mark name that is no
// single file name there never writes outside the job's folder: the mark
// keeps the model's own picture.
TEST_F(ConnectMainWindowTest, ADefaultModelsPictureIsCopiedOnlyIntoTheJobsFolder) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  TFrameZoziRuvururInputEditor& e = Editor();
  const QString folder = Settings()->lastDataPath();
  ASSERT_FALSE(folder.isEmpty());
  const QString models = ConnectDefaultModelsFolderOf(road->model(), Settings());
  ASSERT_TRUE(QDir().mkpath(models));
  const QString picture = QDir(models).filePath(QStringLiteral("knee.png"));
  QImage(8, 8, QImage::Format_RGB32).save(picture);
  VeskMemberModelClass model(nullptr);
  model.setName(QStringLiteral("Knee"));
  model.setSaveBitmap(true);
  TController& undo = VeskModuleUndoController();
  // A picture from anywhere else is shown where it is, not copied.
  const QString elsewhere = root.path() + QStringLiteral("/elsewhere.png");
  QImage(8, 8, QImage::Format_RGB32).save(elsewhere);
  model.setMemberBitmap(elsewhere);
  ASSERT_TRUE(e.ApplyMemberModel(&model));
  EXPECT_EQ(c1->memberBitmap(), elsewhere);
  EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("C1.png"))));
  model.setMemberBitmap(picture);
  const int before = undo.undoCount();
  ASSERT_TRUE(e.ApplyMemberModel(&model));
  EXPECT_EQ(undo.undoCount(), before + 1);
  EXPECT_EQ(QFileInfo(c1->memberBitmap()).canonicalFilePath(),
            QFileInfo(QDir(folder).filePath(QStringLiteral("C1.png"))).canonicalFilePath());
  EXPECT_TRUE(QFileInfo::exists(c1->memberBitmap()));

  for (const char* mark : {"../C2", "..", "sub/C3"}) {
    c1->setMarkName(QLatin1String(mark));
    ASSERT_TRUE(e.ApplyMemberModel(&model)) << mark;
    EXPECT_EQ(c1->memberBitmap(), picture) << mark;
  }
  EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("../C2.png"))));
  // Undo puts the mark's picture back.
  undo.Undo(road->model());
  e.DoOnUndoRedo();
  // A locked mark takes no model.
  c1 = dynamic_cast<ZoziRuvururMemberClass*>(connect->currentMember());
  ASSERT_TRUE(c1);
  c1->setLocked(true);
  const int locked = undo.undoCount();
  EXPECT_FALSE(e.ApplyMemberModel(&model));
  EXPECT_EQ(undo.undoCount(), locked);
}

// "Bolt groups..." opens the bolt group editor on the job's library; a
// group renamed there shows in the joint's bolt frames.
TEST_F(ConnectMainWindowTest, BoltGroupsOpensTheLibraryEditorAndTheBoltFramesFollow) {
  VeskLibraryDialogs::InstallLibraryServices();
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  TFormZoziRuvururMain& w = Window();
  TFrameZoziRuvururInputEditor& e = Editor();
  e.btnAddJoint->click();
  ASSERT_EQ(c1->numberOfConnectJoints(), 1);
  QAction* groups = w.ConnectAction(QStringLiteral("ActionEditBoltGroups"));
  ASSERT_TRUE(groups);
  w.UpdateConnectMenuItems();
  ASSERT_TRUE(groups->isEnabled());
  int opened = 0;
  WhenModal([&opened](QWidget* dialog) {
    auto* editor = qobject_cast<TFormVeskBoltGroupEditor*>(dialog);
    ASSERT_NE(editor, nullptr);
    ++opened;
    ASSERT_TRUE(editor->boltGroup);
    editor->boltGroup->setName(QStringLiteral("8.8/S site"));
    editor->accept();
  });
  groups->trigger();
  EXPECT_EQ(opened, 1);
  QStringList shown;
  for (int i = 0; i < e.FrameZoziRuvururTopBoltDataEditor->cbBoltGroup->count(); ++i)
    shown << e.FrameZoziRuvururTopBoltDataEditor->cbBoltGroup->itemText(i);
  EXPECT_TRUE(shown.contains(QStringLiteral("8.8/S site"))) << shown.join(QLatin1Char(',')).toStdString();
}

// A model of another module that uses library data the library lacks.
class MissingDataModel : public VeskCommonModelClass {
 public:
  using VeskCommonModelClass::VeskCommonModelClass;
  bool hasMissingData() const override { return missing; }
  bool missing = true;
};

TEST_F(ConnectMainWindowTest, TheWindowReportsMissingDataOfTheModelsItTakesFrom) {
  TFormZoziRuvururMain& w = Window();
  EXPECT_FALSE(w.GetHasMissingData());
  for (VeskJobModuleSet module : {jm_Comp, jm_Bracing}) {
    auto owned = std::make_unique<MissingDataModel>(road->model());
    MissingDataModel* other = owned.get();
    road->model()->setModuleModel(module, std::move(owned));
    EXPECT_TRUE(w.GetHasMissingData()) << int(module);
    other->missing = false;
    EXPECT_FALSE(w.GetHasMissingData()) << int(module);
  }
}

// The description over the module's stock descriptions and the notes:
// leaving each after a change is one member snapshot that Undo takes back;
// leaving unchanged records nothing; text typed for one mark stays there.
TEST_F(ConnectMainWindowTest, TheDescriptionAndNotesAreOneUndoEach) {
  VeskCommonDataCollectionClass* library = connect->commonDataCollection();
  ASSERT_NE(library, nullptr);
  for (const char* text : {"Portal knee", "Apex"}) library->CreateAndAddDescription()->setDescription(QLatin1String(text));
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  ZoziRuvururMemberClass* c2 = Add(QStringLiteral("C2"));
  c1->setDescription(QStringLiteral("Knee"));
  TFrameZoziRuvururInputEditor& e = Editor();
  e.SelectMarkInList(c1);
  e.ShowCurrentMember(0);
  ASSERT_EQ(connect->currentMember(), c1);
  ASSERT_EQ(e.cbDescription->count(), 2);
  EXPECT_EQ(e.cbDescription->itemText(0), QStringLiteral("Apex")) << "the stock texts sorted";
  EXPECT_EQ(e.cbDescription->currentText(), QStringLiteral("Knee"));
  EXPECT_TRUE(e.cbDescription->isEnabled() && e.rebNotes->isEnabled());

  TController& undo = VeskModuleUndoController();
  const int before = undo.undoCount();
  e.cbDescriptionExit();
  e.rebNotesExit();
  EXPECT_EQ(undo.undoCount(), before) << "nothing changed, nothing recorded";
  e.cbDescription->setEditText(QStringLiteral("knee"));
  e.cbDescriptionExit();
  EXPECT_EQ(c1->description(), QStringLiteral("knee")) << "the letter case is a change";
  EXPECT_EQ(undo.undoCount(), before + 1);
  e.rebNotes->setPlainText(QStringLiteral("Site weld\nHot dip galvanised"));
  e.rebNotesExit();
  EXPECT_EQ(c1->note(), QStringLiteral("Site weld#13#10Hot dip galvanised"));
  EXPECT_EQ(undo.undoCount(), before + 2);
  undo.Undo(road->model());
  e.DoOnUndoRedo();
  EXPECT_EQ(c1->note(), QString());
  EXPECT_EQ(e.rebNotes->toPlainText(), QString());
  undo.Undo(road->model());
  e.DoOnUndoRedo();
  EXPECT_EQ(c1->description(), QStringLiteral("Knee"));
  EXPECT_EQ(e.cbDescription->currentText(), QStringLiteral("Knee"));

  // Another mark made current while the notes hold C1's text: C2 keeps its own.
  e.rebNotes->setPlainText(QStringLiteral("Typed for C1"));
  connect->setCurrentMember(c2);
  e.rebNotesExit();
  EXPECT_EQ(c2->note(), QString());
  e.ShowCurrentMember(0);
  EXPECT_EQ(e.rebNotes->toPlainText(), QString());

  // Without a mark both stand disabled and empty.
  connect->setCurrentMember(nullptr);
  e.ShowCurrentMember(0);
  EXPECT_FALSE(e.cbDescription->isEnabled() || e.rebNotes->isEnabled());
  EXPECT_EQ(e.cbDescription->currentText(), QString());
}

// The Design page and the additional loads as a user drives them: each
// choice and entry is one step, the support's page follows its material,
// a refused entry shows its range and the stored value again, and with
// calculations held every entry leaves the member held with code 66.
TEST_F(ConnectMainWindowTest, TheDesignPageAndLoadsRecordEachEntryAndHoldWhenAsked) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  TFrameZoziRuvururInputEditor& e = Editor();
  e.btnAddJoint->click();
  ZoziRuvururJointClass* j = c1->currentConnectJoint();
  ASSERT_NE(j, nullptr);
  TFrameZoziRuvururJointDesignEditor& design = *e.FrameZoziRuvururJointDesignEditor;
  e.pcMain->setCurrentWidget(e.tsJointDesign);
  EXPECT_EQ(design.cbPositionType->itemText(0), QStringLiteral("Cap"));
  EXPECT_TRUE(design.pcSupportData->isHidden()) << "no support material";
  TController& undo = VeskModuleUndoController();
  const int before = undo.undoCount();
  design.cbSuppMaterialType->setCurrentIndex(spmt_Steel);
  emit design.cbSuppMaterialType->activated(spmt_Steel);
  EXPECT_EQ(j->suppMaterialType(), spmt_Steel);
  EXPECT_FALSE(design.pcSupportData->isHidden());
  EXPECT_EQ(design.pcSupportData->currentWidget(), design.tsSte);
  EXPECT_EQ(undo.undoCount(), before + 1);
  design.ebSteelThicknes->setText(QStringLiteral("0.5"));
  VeskHeadlessMessages().clear();
  emit design.ebSteelThicknes->editingFinished();
  EXPECT_EQ(VeskHeadlessMessages().dialogs().value(0),
            QStringLiteral("The value for Steel thicknes must be between 1 and 300."));
  EXPECT_EQ(undo.undoCount(), before + 1);
  // The joint lacks its welds: the check brings the Welds page forward.
  EXPECT_EQ(e.pcMain->currentWidget(), e.tsWelded);
  e.pcMain->setCurrentWidget(e.tsJointDesign);
  QCoreApplication::processEvents();
  SaveReviewShot(&Window(), "connect_window_design_page");

  TFrameZoziRuvururAdditionalLoadsEditor& loads = *e.FrameZoziRuvururAdditionalLoadsEditor;
  ASSERT_TRUE(j->applyAddLoads()) << "a new joint applies its loads";
  loads.chbApplyAddLoads->click();
  EXPECT_FALSE(j->applyAddLoads());
  EXPECT_FALSE(loads.ebAddGravityForce->isEnabled()) << "until Apply loads is ticked";
  loads.chbApplyAddLoads->click();
  EXPECT_TRUE(j->applyAddLoads());
  EXPECT_TRUE(loads.ebAddGravityForce->isEnabled());
  Settings()->systemData.HoldCalculation = true;
  loads.ebAddGravityForce->setText(QStringLiteral("1000"));
  emit loads.ebAddGravityForce->editingFinished();
  EXPECT_DOUBLE_EQ(j->addGravityForce(), 1000);
  EXPECT_EQ(undo.undoCount(), before + 4);
  EXPECT_EQ(c1->calculationStatus(), cst_CalculationHeld);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  loads.ebAddGravityForce->setText(QStringLiteral("1000.01"));
  VeskHeadlessMessages().clear();
  emit loads.ebAddGravityForce->editingFinished();
  EXPECT_EQ(VeskHeadlessMessages().dialogs().value(0),
            QStringLiteral("The value for Additional Gravity Force must be between -1000 and 1000."));
  EXPECT_EQ(loads.ebAddGravityForce->text(), QStringLiteral("1000.00"));
  EXPECT_DOUBLE_EQ(j->addGravityForce(), 1000);
  Settings()->systemData.HoldCalculation = false;

  // Undo takes the support back to none and its page away.
  for (int i = 0; i < 4; ++i) undo.Undo(road->model());
  e.DoOnUndoRedo();
  EXPECT_EQ(j->suppMaterialType(), spmt_None);
  EXPECT_TRUE(design.pcSupportData->isHidden());
}

// The rafter cap plate of a flange joint: its page shows when the plate
// applies; two arrow clicks on the width and leaving are one step whose
// undo brings back the width on entering.
TEST_F(ConnectMainWindowTest, TheCapPlateWidthIsOneStepBackToTheEntryValue) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  ZoziRuvururJointClass* j = c1->CreateAndAddConnectJoint();
  j->setName(QStringLiteral("Connection joint 1"));
  j->setJointType(jt_Flange);
  j->rafterCapPlateData()->setToApply(true);
  c1->setCurrentConnectJoint(j);
  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  ASSERT_TRUE(e.pcRafter->isTabVisible(e.pcRafter->indexOf(e.tsRafterCapPlate)));
  e.pcMain->setCurrentWidget(e.tsRafterData);
  e.pcRafter->setCurrentWidget(e.tsRafterCapPlate);
  QSpinBox* width = e.FrameZoziRuvururCapPlateEditor->Spin(TConnectJointEntries::CapPlateWidth);
  ASSERT_NE(width, nullptr);
  const int entered = j->rafterCapPlateData()->width();
  EXPECT_EQ(width->value(), entered);
  QCoreApplication::processEvents();
  SaveReviewShot(&Window(), "connect_window_cap_plate");
  TController& undo = VeskModuleUndoController();
  const int before = undo.undoCount();
  // With the focus in it: leaving recalculates and brings another page
  // forward, which takes the focus away once more.
  width->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), width);
  width->stepUp();
  width->stepUp();
  EXPECT_EQ(j->rafterCapPlateData()->width(), entered + 10) << "each click writes at once";
  EXPECT_EQ(undo.undoCount(), before);
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(width, &out);
  QCoreApplication::processEvents();
  EXPECT_EQ(undo.undoCount(), before + 1);
  undo.Undo(road->model());
  e.DoOnUndoRedo();
  EXPECT_EQ(c1->currentConnectJoint()->rafterCapPlateData()->width(), entered);
}

// The bolt groups' order from the bolt frames' menu: the settings keep it,
// the menu ticks it and the library lists its groups so.
TEST_F(ConnectMainWindowTest, TheBoltGroupOrderFollowsTheMenu) {
  Add(QStringLiteral("C1"));
  TFrameZoziRuvururInputEditor& e = Editor();
  auto* bolts = dynamic_cast<VeskBoltCollectionClass*>(road->model()->boltCollection());
  ASSERT_TRUE(bolts && bolts->numberOfBoltGroups() > 1);
  auto names = [bolts] {
    QStringList out;
    for (int i = 1; i <= bolts->numberOfBoltGroups(); ++i) out << bolts->GetBoltGroup(i)->name();
    return out;
  };
  ASSERT_NE(e.ppmBoltGroup, nullptr);
  e.p_SortBoltGroup[1]->trigger();
  EXPECT_EQ(Settings()->systemData.DisplayBoltGroupInOrder, 1);
  EXPECT_TRUE(e.p_SortBoltGroup[1]->isChecked());
  EXPECT_FALSE(e.p_SortBoltGroup[0]->isChecked());
  QStringList descending = names();
  QStringList sorted = descending;
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) > 0;
  });
  EXPECT_EQ(descending.first().toLower(), sorted.first().toLower());
  e.p_SortBoltGroup[0]->trigger();
  EXPECT_EQ(Settings()->systemData.DisplayBoltGroupInOrder, 0);
  EXPECT_TRUE(e.p_SortBoltGroup[0]->isChecked());
  EXPECT_FALSE(e.p_SortBoltGroup[1]->isChecked());
  EXPECT_EQ(names().first().toLower(), sorted.last().toLower());
}

}  // namespace
