// The bolt and end plate frames hosted in a window and driven as a user
// drives them: what a circular base plate shows, a refused entry put back,
// a run of arrow clicks undone in one step. Screenshots go to
// ZURI_SCREENSHOT_DIR when it is set.
#include <QFocusEvent>
#include <QTest>

#include "EventWaits.h"
#include "ModalCloser.h"
#include "VeskBolt.h"
#include "VeskBoltGroup.h"
#include "VeskBoltGroupEditor.h"
#include "VeskColor.h"
#include <QVBoxLayout>

#include "BoltTopData.h"
#include "ColumnEndPlateData.h"
#include "ColumnSteelData.h"
#include "ConnectPartEditsTestSupport.h"
#include "VeskSystemData.h"
#include "ZoziRuvururBoltDataEditor.h"
#include "ZoziRuvururDesignEditors.h"
#include "ZoziRuvururSteelDataEditor.h"
#include "VeskSteelMaterialEditor.h"
#include "SteelMaterial.h"
#include "JointSteelDataFromComp.h"
#include "SteelDataFromComp.h"
#include "SteelMaterialSize.h"
#include "HaunchSteelData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "ZoziRuvururEndPlateDataEditor.h"
#include "ZoziRuvururSystemData.h"
#include "ZoziRuvururWeldDataEditor.h"
#include "ZoziRuvururWeldsDataEditor.h"
#include "ZoziRuvururReinforcementEditors.h"
#include "StiffenerData.h"
#include "CleatSteelData.h"

using namespace connection_test;

namespace {

// Fixture for frames hosted in a real window. Frames, c1's data and the undo list are wired
// together here: a test drives a widget, then reads the result from the joint, the undo count, the
// headless messages and the events counter. The counter only sees frames whose callback is wired
// to it, by Host or by the test itself.
class ConnectPartFrames : public ConnectPartEditsTest {
 protected:
  // A QWidget can only be made while a QApplication exists, so WidgetTestApp() has to run before
  // host is created.
  void SetUp() override {
    ConnectPartEditsTest::SetUp();
    WidgetTestApp();
    // The captions take this description in lower case: "Column" here gives "Weld end plate to
    // column" on the end plate frame.
    c1->columnSteelData()->setDescription(QStringLiteral("Column"));
    // The frames edit the member's current joint. That is base until a test adds another joint,
    // which then takes its place.
    base = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
    // The name holds group, bolt and length, parted by commas; the frame's lists later show the
    // first two as "8.8/S" and "M20".
    base->boltTopData()->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
    base->columnEndPlateData()->setWeldToColumn(true);
    host = std::make_unique<QWidget>();
    host->resize(360, 620);
    // The layout installs itself on host and is owned by it, so no pointer is kept; HostAsIs
    // reaches it through host->layout().
    new QVBoxLayout(host.get());
  }
  // For frames that offer edits(): the counter replaces any handler set there before. A frame that
  // carries onValidateAndRefresh itself, as the column steel frame does, goes through HostAsIs
  // instead.
  template <class F>
  F* Host(F* frame) {
    frame->edits().onValidateAndRefresh = [this] { ++events; };
    return HostAsIs(frame);
  }
  // Hosted with its own events as they are (a steel frame tells its
  // editor through a timer of its own).
  template <class F>
  F* HostAsIs(F* frame) {
    // Adding to the layout makes the frame a child of host, so host deletes it and tests must not.
    // Several frames stack in the order they are hosted.
    host->layout()->addWidget(frame);
    // Member and undo controller are given before InitialiseData. Whatever picks the part a frame
    // edits, such as setColumnEndPlate or setJointElementType, is set by the test before it hosts
    // the frame.
    frame->setVeskMember(c1);
    frame->setUndoController(&undo, 100);
    frame->InitialiseData(job.get(), job.get(), &settings);
    // isVisible() is true only when every parent is shown too, so the visibility checks in the
    // tests depend on this call.
    host->show();
    // A frame added to a shown window shows once its events run.
    QCoreApplication::processEvents();
    return frame;
  }
  // Delivers the focus event straight to the widget and returns once it is handled, so a test does
  // not depend on the window system giving focus. The tests use a FocusIn and FocusOut pair to
  // mark where a run of arrow clicks starts and ends.
  static void Focus(QWidget* w, QEvent::Type type) {
    QFocusEvent event(type);
    QCoreApplication::sendEvent(w, &event);
  }
  // Declared ahead of host: members are destroyed in reverse order, so the hosted frames go before
  // the settings they were given.
  VeskSystemDataClass settings{nullptr};
  ZoziRuvururSystemDataClass connectSettings{nullptr};
  // Not owned here. The pointer is dead once c1 removes the joint.
  ZoziRuvururJointClass* base = nullptr;
  std::unique_ptr<QWidget> host;
};

// No edit type is set on the frame, so this also holds its default, the top bolts.
TEST_F(ConnectPartFrames, TheTopBoltFrameOfACircularBasePlateShowsTheCircle) {
  auto* frame = Host(new TFrameZoziRuvururBoltDataEditor(host.get()));
  EXPECT_EQ(frame->pcProps->currentWidget(), frame->tsOther);
  base->columnEndPlateData()->setPlateShape(pst_Circle);
  // The shape was set on the data directly, which the frame does not hear of; the page changes
  // only with this refresh.
  frame->RefreshData();
  EXPECT_EQ(frame->pcProps->currentWidget(), frame->tsCirc);
  EXPECT_FALSE(frame->cbGauge->isEnabled());
  EXPECT_EQ(frame->cbBoltGroup->currentText(), QStringLiteral("8.8/S"));
  EXPECT_EQ(frame->cbBolt->currentText(), QStringLiteral("M20"));

  // setText does not emit editingFinished, so the test emits it as leaving the box would. 51 is
  // one above the range.
  frame->ebNumberOf->setText(QStringLiteral("51"));
  emit frame->ebNumberOf->editingFinished();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("The value for Bolts Number Of must be between 1 and 50.")});
  EXPECT_EQ(frame->ebNumberOf->text(), QString::number(base->boltTopData()->numberOf()));
  frame->ebNumberOf->setText(QStringLiteral("8"));
  emit frame->ebNumberOf->editingFinished();
  EXPECT_EQ(base->boltTopData()->numberOf(), 8);
  // The refused 51 counts as well as the accepted 8: the bolt frame validates the joint again
  // after either.
  EXPECT_EQ(events, 2);
  SaveReviewShot(host.get(), "connection_bolt_frame_circle");

  base->columnEndPlateData()->setPlateShape(pst_Rectangle);
  frame->RefreshData();
  EXPECT_EQ(frame->pcProps->currentWidget(), frame->tsOther);
  EXPECT_TRUE(frame->cbGauge->isEnabled());
  // Only the accepted 8 was recorded. The refused entry and the shapes set directly on the data
  // left no step, so one undo returns to the count before it.
  undo.Undo(job.get());
  EXPECT_EQ(base->boltTopData()->numberOf(), 1);
}

// Shape changes go through the combo box here, not the data, so the frame has to update its own
// boxes without a RefreshData call.
TEST_F(ConnectPartFrames, TheColumnEndPlateFrameFollowsTheShapeAndItsArrowsUndoInOneStep) {
  auto* frame = new TFrameZoziRuvururEndPlateDataEditor(host.get());
  // Must precede hosting, since it decides which end plate the frame fills itself from.
  frame->setColumnEndPlate(true);
  frame->setConnectSettings(&connectSettings);
  Host(frame);
  EXPECT_TRUE(frame->PanelWeld->isVisible());
  EXPECT_EQ(frame->chbWeldToColumn->text(), QStringLiteral("Weld end plate to column"));
  EXPECT_TRUE(frame->sebWidth->isVisible());
  EXPECT_FALSE(frame->ebPCDiameter->isVisible());

  frame->cbPlateShape->setCurrentIndex(1);
  // setCurrentIndex alone does not emit activated, the signal Qt keeps for a user's choice, so it
  // is sent by hand. Index 1 is the circle.
  emit frame->cbPlateShape->activated(1);
  EXPECT_EQ(base->columnEndPlateData()->plateShape(), pst_Circle);
  EXPECT_FALSE(frame->sebWidth->isVisible());
  EXPECT_TRUE(frame->ebPCDiameter->isVisible());
  EXPECT_FALSE(frame->sebTopExtension->isEnabled());
  EXPECT_FALSE(frame->sebBottomExtension->isEnabled());
  EXPECT_FALSE(frame->chbWeldEndToColumn->isEnabled());
  SaveReviewShot(host.get(), "connection_end_plate_frame_circle");

  frame->ebPCDiameter->setText(QStringLiteral("1001"));
  emit frame->ebPCDiameter->editingFinished();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("The value for Column end plate Diameter must be between 50 and 1000.")});
  EXPECT_EQ(frame->ebPCDiameter->text(), QStringLiteral("300"));

  const int thickness = base->columnEndPlateData()->thickness();
  // Opens the run of clicks that is to become one undo step.
  Focus(frame->sebThickness, QEvent::FocusIn);
  frame->sebThickness->stepUp();
  frame->sebThickness->stepUp();
  // Each click reaches the data at once, adding 1, and does not wait for the focus to leave.
  EXPECT_EQ(base->columnEndPlateData()->thickness(), thickness + 2);
  Focus(frame->sebThickness, QEvent::FocusOut);
  // Compared with the count before the undo, not a fixed number, because earlier actions in this
  // test may have left steps of their own.
  const int steps = undo.undoCount();
  undo.Undo(job.get());
  EXPECT_EQ(base->columnEndPlateData()->thickness(), thickness);
  EXPECT_EQ(undo.undoCount(), steps - 1);

  // The undo took back the thickness only, so the plate is still a circle here.
  frame->cbPlateShape->setCurrentIndex(0);
  emit frame->cbPlateShape->activated(0);
  EXPECT_TRUE(frame->sebWidth->isVisible());
  EXPECT_TRUE(frame->sebTopExtension->isEnabled());
  EXPECT_TRUE(frame->chbWeldEndToColumn->isEnabled());
  SaveReviewShot(host.get(), "connection_end_plate_frame_rectangle");
}

}  // namespace

namespace {

// With the cleat welded to the rafter alone, the pair hides its first box and the second one
// stands for the rafter weld.
TEST_F(ConnectPartFrames, ACleatPairShowsOnlyTheWeldsItsCleatIsWeldedBy) {
  // The added joint becomes the current one, so the frame shows this cleat and not base.
  ZoziRuvururJointClass* cleat = AddJoint(jt_Web, ct_Cleat, pt_Top);
  cleat->cleatSteelData()->setWeldToColumn(false);
  cleat->cleatSteelData()->setWeldToRafter(true);
  auto* frame = new TFrameZoziRuvururWeldsDataEditor(host.get());
  frame->setEditType(jet_CleatWeld);
  // Wired by hand, as the callback sits on the pair while edits() belongs to the weld frames
  // inside it. Added before host is first shown, the frame appears with it and needs no extra pass
  // of events.
  host->layout()->addWidget(frame);
  frame->setVeskMember(c1);
  frame->setUndoController(&undo, 100);
  frame->onValidateAndRefresh = [this] { ++events; };
  frame->InitialiseData(job.get(), job.get(), &settings);
  host->show();
  EXPECT_FALSE(frame->gbFlangeWeld->isVisible());
  EXPECT_TRUE(frame->gbWebWeld->isVisible());
  EXPECT_EQ(frame->gbWebWeld->title(), QStringLiteral(" Rafter weld "));
  // Compares addresses: the inner frame must edit the cleat's own web weld, not one with equal
  // values.
  EXPECT_EQ(frame->FrameZoziRuvururWebWeldDataEditor->edits().weldData(), cleat->cleatSteelData()->webWeldData());
  EXPECT_FALSE(frame->FrameZoziRuvururWebWeldDataEditor->chbApplyWeld->isVisible());
  SaveReviewShot(host.get(), "connection_cleat_weld_pair");
}

}  // namespace

namespace {

TEST_F(ConnectPartFrames, TheStiffenerFrameRefusesAYieldStressAndUndoesItsOutstandInOneStep) {
  base->stiffenerData()->setPlateDepth(60);
  auto* frame = new TFrameZoziRuvururStiffenerDataEditor(host.get());
  Host(frame);
  auto* doubler = new TFrameZoziRuvururDoublerPlateDataEditor(host.get());
  // Picks the top plate, which is why the refused entry further down is reported as "Top doubler
  // plate".
  doubler->setDoublerPlateTop(true);
  Host(doubler);
  host->resize(360, 900);
  EXPECT_EQ(frame->sebStiffenerPlateDepth->value(), 60);
  frame->ebStiffenerPlateYieldStress->setText(QStringLiteral("1001"));
  emit frame->ebStiffenerPlateYieldStress->editingFinished();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("The value for Stiffener plate Yield stress must be between 10 and 1000.")});
  EXPECT_EQ(frame->ebStiffenerPlateYieldStress->text(), QStringLiteral("250"));
  Focus(frame->sebStiffenerPlateDepth, QEvent::FocusIn);
  // Each click adds 5, so four clicks go 60, 65, 70, 75, 80.
  for (int i = 0; i < 4; ++i) frame->sebStiffenerPlateDepth->stepUp();
  Focus(frame->sebStiffenerPlateDepth, QEvent::FocusOut);
  EXPECT_EQ(base->stiffenerData()->plateDepth(), 80);
  // The refused yield stress recorded nothing and the four clicks became one step. If the count
  // differs, the test stops here, as the undo below would prove nothing.
  ASSERT_EQ(undo.undoCount(), 1);
  SaveReviewShot(host.get(), "connection_stiffener_and_doubler_frames");
  undo.Undo(job.get());
  EXPECT_EQ(base->stiffenerData()->plateDepth(), 60);

  // The dialogs pile up in one list; without clearing, the stiffener's message would still stand
  // before the doubler's.
  VeskHeadlessMessages().clear();
  doubler->ebYieldStress->setText(QStringLiteral("9"));
  emit doubler->ebYieldStress->editingFinished();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("The value for Top doubler plate Yield stress must be between 10 and 1000.")});
}

}  // namespace

namespace {

// "Properties" opens the bolt group editor on the frame's bolts; what is
// left chosen at its OK is one undo step and the other bolt frames are
// told to refill. A bolt that is not preferred stays listed on its colour.
TEST_F(ConnectPartFrames, TheBoltPropertiesButtonRunsTheLibraryEditorAndItsChoiceIsOneUndo) {
  // Set before hosting, because the lists are filled then. With this on, bolts that are not
  // preferred are left out, except the one in use.
  settings.systemData.ShowPreferredDimensions = true;
  BoltDataClass* bolts = base->boltTopData();
  bolts->bolt()->setPreference(false);
  auto* frame = Host(new TFrameZoziRuvururBoltDataEditor(host.get()));
  const int row = frame->cbBolt->currentIndex();
  // An index of -1 would mean the bolt in use had dropped out of the list.
  ASSERT_GE(row, 0);
  EXPECT_EQ(frame->cbBolt->itemData(row, Qt::BackgroundRole).value<QColor>(),
            TColorToQColor(settings.systemData.NonPreferredSizeColor));
  // Each other row must hold a preferred bolt; the row in use is the one exception.
  for (int i = 0; i < frame->cbBolt->count(); ++i)
    EXPECT_TRUE(i == row || frame->cbBolt->itemData(i).value<VeskBoltClass*>()->preference());
  ASSERT_TRUE(frame->btnBoltProperties->isEnabled());

  int refreshes = 0;
  frame->edits().onRefreshBolts = [&refreshes] { ++refreshes; };
  const QString before = bolts->boltGBLName();
  QString chosen;
  WhenModal([&chosen](QWidget* w) {
    auto* editor = qobject_cast<TFormVeskBoltGroupEditor*>(w);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Bolt group editor"));
    EXPECT_EQ(editor->cbBolt->currentText(), QStringLiteral("M20"));
    VeskBoltGroupClass* group = editor->boltGroup;
    // GetBolt counts from 1, so the number of bolts gives the last one.
    editor->SelectBolt(group->GetBolt(group->numberOfBolts()));
    // Kept as a name, so that the checks after the dialog do not lean on the editor or on its
    // library objects.
    chosen = editor->bolt->name();
    editor->accept();
  });
  // The click returns only after the dialog has closed, so the handler for it has to be set up
  // beforehand.
  frame->btnBoltProperties->click();
  EXPECT_EQ(bolts->bolt()->name(), chosen);
  EXPECT_EQ(frame->cbBolt->currentText(), chosen);
  EXPECT_EQ(refreshes, 1);
  SaveReviewShot(host.get(), "connection_bolt_frame_after_library");
  ASSERT_EQ(undo.undoCount(), 1);
  undo.Undo(job.get());
  EXPECT_EQ(bolts->boltGBLName(), before);

  // Cancel puts the library back as new objects: the lists are filled
  // again, so a choice made next reaches a live group.
  WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
  frame->btnBoltProperties->click();
  // Cancel refreshes too, though it chose nothing.
  EXPECT_EQ(refreshes, 2);
  // Fetched after the cancel, since group pointers taken earlier may belong to the library that
  // was replaced.
  const QList<VeskBoltGroupClass*> live = frame->edits().Groups();
  for (int i = 0; i < frame->cbBoltGroup->count(); ++i)
    EXPECT_TRUE(live.contains(frame->cbBoltGroup->itemData(i).value<VeskBoltGroupClass*>()));
  // Takes a row other than the current one, so that the choice is a real change: row 0 gives 1,
  // any other row gives 0.
  const int other = frame->cbBoltGroup->currentIndex() == 0 ? 1 : 0;
  frame->cbBoltGroup->setCurrentIndex(other);
  emit frame->cbBoltGroup->activated(other);
  // Relies on the combo box listing the groups in the same order as Groups().
  EXPECT_EQ(bolts->boltGroup(), live[other]);
}

}  // namespace

namespace {

// The cleat design frame on a simple cleat joint, then the rafter and
// column frames below it: a refused entry is put back, a flag governs its
// boxes at once, a letter-case change of a description records nothing.
TEST_F(ConnectPartFrames, TheDesignFramesPutBackRefusedEntriesAndFollowTheirFlags) {
  ZoziRuvururJointClass* cleatJoint = AddJoint(jt_Simple, ct_Cleat, pt_Top);
  cleatJoint->rafterSteelData()->setDescription(QStringLiteral("Rafter"));
  cleatJoint->cleatSteelData()->setWeldToColumn(true);
  host->resize(420, 900);
  // Only the cleat frame is wired to the events counter; entries in the two frames below it do not
  // count.
  auto* cleat = Host(new TFrameZoziRuvururCleatDesignEditor(host.get()));
  auto* rafter = HostAsIs(new TFrameZoziRuvururRafterDesignEditor(host.get()));
  auto* column = HostAsIs(new TFrameZoziRuvururColumnDesignEditor(host.get()));

  EXPECT_EQ(cleat->chbWeldToColumn->text(), QStringLiteral("Weld cleat to column"));
  EXPECT_EQ(cleat->chbWeldEndToRafter->text(), QStringLiteral("Weld end to rafter"));
  EXPECT_TRUE(cleat->ebCleatSetBack->isEnabled());
  EXPECT_TRUE(cleat->chbWeldSideToColumn->isEnabled());
  EXPECT_FALSE(cleat->chbWeldSideToRafter->isEnabled());
  cleat->ebCleatLength->setText(QStringLiteral("19.99"));
  emit cleat->ebCleatLength->editingFinished();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("The value for Cleat length must be between 20.00 and 1000.00.")});
  EXPECT_EQ(cleat->ebCleatLength->text(), QStringLiteral("100"));
  // Unlike the bolt frame, a design frame does not validate after a refused entry.
  EXPECT_EQ(events, 0);
  // click() toggles the box and emits its signals as a user would; the weld was set above, so this
  // clears it.
  cleat->chbWeldToColumn->click();
  EXPECT_FALSE(cleatJoint->cleatSteelData()->weldToColumn());
  EXPECT_FALSE(cleat->chbWeldSideToColumn->isEnabled());
  EXPECT_FALSE(cleat->chbWeldEndToColumn->isEnabled());
  EXPECT_EQ(events, 1);
  cleat->ebDescription->setText(QStringLiteral("CLEAT"));
  emit cleat->ebDescription->editingFinished();
  // The one step is the cleared weld; "CLEAT" differs from the stored description in letter case
  // alone.
  EXPECT_EQ(undo.undoCount(), 1);

  VeskHeadlessMessages().clear();
  rafter->ebRafterAngle->setText(QStringLiteral("151"));
  emit rafter->ebRafterAngle->editingFinished();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("The value for Rafter angle must be between -150.00 and 150.0.")});
  EXPECT_EQ(rafter->ebRafterAngle->text(), QStringLiteral("0.00"));
  EXPECT_TRUE(rafter->ebRafterSetBack->isEnabled()) << "a cleat connection";
  column->ebColumnLength->setText(QStringLiteral("4200"));
  emit column->ebColumnLength->editingFinished();
  EXPECT_DOUBLE_EQ(c1->columnSteelData()->columnLength(), 4200);
  // The weld and the column length make two; the refused rafter angle adds none.
  EXPECT_EQ(undo.undoCount(), 2);
  SaveReviewShot(host.get(), "connection_design_frames");

  // Cleat, rafter and column all leave with the joint.
  c1->RemoveConnectJoint(cleatJoint);
  // Both joints are gone now, so base and cleatJoint must not be used below. The column's data is
  // the member's, yet its frame empties too when no joint is left.
  c1->RemoveConnectJoint(base);
  // The list's type is spelled out because the three pointers have different types, from which a
  // braced list cannot deduce one.
  for (TFrameConnectDesignEditor* frame : std::initializer_list<TFrameConnectDesignEditor*>{cleat, rafter, column}) {
    frame->RefreshData();
    EXPECT_FALSE(frame->ebDescription->isEnabled());
    EXPECT_EQ(frame->ebDescription->text(), QString());
  }
}

}  // namespace

namespace {

// The column steel frame: a section chosen by the lists is one undo step
// each; a size that is not preferred drops out once another is chosen; a
// column taken from a beam/column member leaves all three lists disabled.
// The rafter haunch frame refuses an end depth out of range.
TEST_F(ConnectPartFrames, TheSteelFramesChooseSectionsAndLeaveLinkedOnesAlone) {
  // Loads the sections first; the names set below are looked up among them.
  LoadDefaultSteel();
  settings.systemData.ShowPreferredDimensions = true;
  c1->columnSteelData()->setMaterialMSGName(QStringLiteral("Universal Columns, 310UC118, 300"));
  SteelMaterialSizeClass* current = c1->columnSteelData()->materialSize();
  ASSERT_NE(current, nullptr);
  // Done before hosting, so that the list is first filled with the size in use already not
  // preferred.
  current->setPreference(false);
  auto* frame = new TFrameZoziRuvururColumnSteelDataEditor(host.get());
  int validations = 0;
  frame->onValidateAndRefresh = [&validations] { ++validations; };
  HostAsIs(frame);
  ASSERT_GE(frame->cbSteelSizes->findText(QStringLiteral("310UC118")), 0);
  const int at = frame->cbSteelSizes->currentIndex();
  EXPECT_EQ(frame->cbSteelSizes->itemData(at, Qt::BackgroundRole).value<QColor>(),
            TColorToQColor(settings.systemData.NonPreferredSizeColor));
  const int other = at == 0 ? 1 : 0;
  frame->cbSteelSizes->setCurrentIndex(other);
  emit frame->cbSteelSizes->activated(other);
  EXPECT_NE(c1->columnSteelData()->materialSize(), current);
  EXPECT_EQ(frame->cbSteelSizes->findText(QStringLiteral("310UC118")), -1) << "gone once another is chosen";
  ASSERT_EQ(undo.undoCount(), 1);
  // Waits for the first call, then until the frame is quiet, and only then counts. Checking right
  // after the first call would miss a second one.
  EXPECT_TRUE(WaitUntil([&] { return validations > 0; }));
  EXPECT_TRUE(WaitQuiet(frame));
  EXPECT_EQ(validations, 1) << "the editor hears of it 50 ms later, once";
  undo.Undo(job.get());
  EXPECT_EQ(c1->columnSteelData()->materialSize(), current);

  // Taking the material from the linked member changes the data alone, so the frame is refreshed
  // by hand afterwards.
  c1->CreateAndAddDataFromComp()->columnSteelData()->setApplyMaterial(true);
  frame->RefreshData();
  EXPECT_FALSE(frame->cbMaterialList->isEnabled());
  EXPECT_FALSE(frame->cbSteelSizes->isEnabled());
  EXPECT_FALSE(frame->cbSteelGrade->isEnabled());
  EXPECT_TRUE(frame->btnSelectMember->isEnabled()) << "the links are chosen there";

  auto* haunch = new TFrameZoziRuvururHaunchSteelDataEditor(host.get());
  // Chooses the rafter's haunch before hosting; the accepted length is later read from that part
  // of base.
  haunch->setJointElementType(jet_RafterHaunch);
  HostAsIs(haunch);
  EXPECT_FALSE(haunch->btnSelectMember->isVisible());
  VeskHeadlessMessages().clear();
  // Read from the box, not written out, so the check holds whatever depth the haunch starts with.
  const QString depth = haunch->ebEndDepth->text();
  haunch->ebEndDepth->setText(QStringLiteral("4"));
  emit haunch->ebEndDepth->editingFinished();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("The value for End depth must be between 5 and 1000.")});
  EXPECT_EQ(haunch->ebEndDepth->text(), depth);
  haunch->ebHaunchLength->setText(QStringLiteral("5000"));
  emit haunch->ebHaunchLength->editingFinished();
  EXPECT_EQ(base->rafterHaunchSteelData()->haunchLength(), 5000);
  SaveReviewShot(host.get(), "connection_steel_frames");
}

}  // namespace

namespace {

// "Properties" on the rafter steel frame runs the steel material editor on
// the rafter's section; with the pop-up and message switches both off, OK
// leaves them off, and the section the editor leaves chosen is one undo
// step.
TEST_F(ConnectPartFrames, TheSteelEditorRunFromAFrameLeavesTheSwitchesAsTheyWere) {
  LoadDefaultSteel();
  base->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 410UB59.7, 300"));
  const QString before = base->rafterSteelData()->materialMSGName();
  // Both start off, so a switch turned on for the editor's run and not put back would show in the
  // checks after it.
  settings.systemData.AutoPopUpEditor = false;
  settings.systemData.ShowValidationError = false;
  auto* frame = HostAsIs(new TFrameZoziRuvururRafterSteelDataEditor(host.get()));
  ASSERT_TRUE(frame->btnSteelProperties->isEnabled());
  WhenModal([](QWidget* w) {
    auto* editor = qobject_cast<TFormVeskSteelMaterialEditor*>(w);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->material->name(), QStringLiteral("Universal Beams"));
    // This size has to differ from 410UB59.7, or the choice would change nothing and there would
    // be no step to undo.
    editor->SelectSize(editor->material->GetSize(1));
    editor->accept();
  });
  frame->btnSteelProperties->click();
  EXPECT_FALSE(settings.systemData.AutoPopUpEditor);
  EXPECT_FALSE(settings.systemData.ShowValidationError);
  EXPECT_NE(base->rafterSteelData()->materialMSGName(), before);
  // The list must have been filled again after OK and stand on the section now stored.
  EXPECT_EQ(frame->cbSteelSizes->currentText(), base->rafterSteelData()->materialSize()->name());
  ASSERT_EQ(undo.undoCount(), 1);
  undo.Undo(job.get());
  EXPECT_EQ(base->rafterSteelData()->materialMSGName(), before);
}

}  // namespace
