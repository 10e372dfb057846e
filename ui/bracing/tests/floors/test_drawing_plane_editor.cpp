// The drawing plane editor: the only floor plane of a level kept whether
// its type or its level changes, a type change renaming the plane, a name
// taken refused, Cancel after Add leaving every plane byte for byte, and
// the print tab telling a printer the settings lack.
#include <gtest/gtest.h>

#include <QTest>

#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingPrintSettingsFrame.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneEditor.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskPrinterSettings.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "WidgetTestApp.h"

namespace {

using PlaneEditor = TFormVeskDrawingPlaneEditor;

// "Ground" at 0 with its floor plane, "First" at 2700 with its own; the
// settings' printers hold "Office" with A4.
struct PlanePlan : bracing_test::PlanJob {
  // WidgetTestApp comes first because Qt widgets need an application object before one can be
  // built. Planes, floors and printers are then set up through the model alone, with no editor
  // involved.
  PlanePlan() {
    WidgetTestApp();
    VeskBracingFloorDataClass* first = plan->CreateAndAddFloorData();
    first->setName(QStringLiteral("First"));
    first->setFloorLevel(2700);
    // Run after the level is set, so that First gets its floor plane at 2700 and not at the level
    // a new floor starts with.
    plan->UpdateDrawingPlaneList();
    settings = collection.CreateAndAddSystemData();
    collection.setCurrentSystemData(settings);
    VeskPrinterClass* office = collection.CreateAndAddPrinter();
    office->setName(QStringLiteral("Office"));
    office->setIsConnected(true);
    office->CreateAndAddPaperSize()->setName(QStringLiteral("A4"));
    // The tests compare the whole error list with the messages they expect, so anything logged
    // during the setup is dropped here.
    VeskHeadlessMessages().clear();
  }
  // Hands the editor its model, plane and mode before InitialiseData, then shows it and lets Qt
  // deliver the pending events, so that visibility and texts can be checked at once. The current
  // printer is given by name, which keeps the test independent of the printers of the machine.
  void Open(PlaneEditor& d, VeskDrawingPlaneClass* source, VeskEditingTypeSet type) {
    d.setBracingModel(plan);
    d.setDrawingPlane(source);
    d.setEditingType(type);
    d.setCurrentPrinterName(QStringLiteral("Office"));
    d.InitialiseData(&job, &job, settings);
    d.show();
    QCoreApplication::processEvents();
  }
  // QComboBox emits activated only when a user chooses, not on setCurrentIndex, so the signal is
  // sent by hand to reach the editor's handler.
  void ChooseType(PlaneEditor& d, DrawingPlaneTypeSet type) {
    d.cbDrawingPlaneType->setCurrentIndex(d.cbDrawingPlaneType->findData(int(type)));
    emit d.cbDrawingPlaneType->activated(d.cbDrawingPlaneType->currentIndex());
  }
  // The planes as the undo stream stores them. QByteArray copies the bytes, so the result outlives
  // the local stream.
  QByteArray PlaneBytes() {
    VeskMemoryStream s;
    plan->SaveItUndoRedoDrawingPlanes(s);
    return QByteArray(s.BytesAt(0, s.size()), s.size());
  }
  VeskSystemDataCollectionClass collection{nullptr};
  VeskSystemDataClass* settings = nullptr;
};

TEST(DrawingPlaneEditorTest, EachFloorLevelKeepsItsFloorPlane) {
  PlanePlan p;
  // The sentence stands alone when a plane changes level and follows a first line when it changes
  // type.
  const QString kept0 = QStringLiteral("For application to work correctly we need at least one 'Floor plane' with Y = 0.");
  {
    PlaneEditor d;
    p.Open(d, p.plane, cet_Edit);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Drawing plane editor"));
    EXPECT_TRUE(d.cbFloorLevel->isVisibleTo(&d));
    EXPECT_FALSE(d.ebOriginY->isVisibleTo(&d));
    // A floor plane takes its height from the floor level list, an XY plane from the origin's Y
    // edit, so the change of type swaps which of the two is shown.
    p.ChooseType(d, dpt_XYPlane);
    EXPECT_TRUE(d.ebOriginY->isVisibleTo(&d));
    d.btnOK->click();
    EXPECT_EQ(VeskHeadlessMessages().errors(),
              QStringList{QStringLiteral("You have changed plane type from 'Floor plane' to 'XY plane'.\r\n") + kept0});
    EXPECT_TRUE(d.isVisible()) << "it stays open";
    d.btnCancel->click();
  }
  // Fetched by index, since after a Cancel the plan may hold another object than the one p.plane
  // points to.
  EXPECT_EQ(p.plan->GetDrawingPlane(1)->planType(), dpt_FloorPlane) << "Cancel puts it back";
  {
    // Moved to the level of First: Ground's level would have none.
    VeskHeadlessMessages().clear();
    PlaneEditor d;
    p.Open(d, p.plan->GetDrawingPlane(1), cet_Edit);
    // The plane leaves 0 for 2700, where First already has one: two floor planes there and none at
    // 0.
    d.cbFloorLevel->setCurrentIndex(d.cbFloorLevel->findData(2700.0));
    emit d.cbFloorLevel->activated(d.cbFloorLevel->currentIndex());
    d.btnOK->click();
    EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{kept0});
    d.btnCancel->click();
  }
  {
    // A second floor plane at 0: the first may change.
    VeskHeadlessMessages().clear();
    p.plan->CreateAndAddDrawingPlane(dpt_FloorPlane);
    PlaneEditor d;
    p.Open(d, p.plan->GetDrawingPlane(1), cet_Edit);
    p.ChooseType(d, dpt_XYPlane);
    d.btnOK->click();
    // With the added plane still at 0, the same change of type that was refused above goes
    // through.
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
  }
}

TEST(DrawingPlaneEditorTest, ATypeChangeRenamesANameTakenIsRefusedAndCancelAfterAddLeavesThePlanes) {
  PlanePlan p;
  p.plan->CreateAndAddDrawingPlane(dpt_XZPlane)->setName(QStringLiteral("P1"));
  // Taken before the editor opens, because Add puts its new plane into the plan straight away.
  const QByteArray before = p.PlaneBytes();
  const int planes = p.plan->numberOfDrawingPlanes();
  {
    PlaneEditor d;
    p.Open(d, p.plane, cet_Add);
    EXPECT_EQ(p.plan->numberOfDrawingPlanes(), planes + 1) << "the new plane while open";
    p.ChooseType(d, dpt_XYPlane);
    const QString xyName = d.ebPlaneName->text();
    // Plane indices start at 1, so planes + 1 is the plane just added.
    EXPECT_EQ(xyName, p.plan->GetDrawingPlane(planes + 1)->name());
    p.ChooseType(d, dpt_XZPlane);
    EXPECT_NE(d.ebPlaneName->text(), xyName) << "renamed for its type";
    // "P1" belongs to the XZ plane made above, so the name given for the type has to pass over it.
    EXPECT_NE(d.ebPlaneName->text(), QStringLiteral("P1"));
    // Lower case on purpose: "p1" clashes with "P1", so names are compared without regard to case.
    d.ebPlaneName->setText(QStringLiteral("p1"));
    emit d.ebPlaneName->editingFinished();
    EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{QStringLiteral("The plane name 'p1' already exists in the list.")});
    EXPECT_NE(d.ebPlaneName->text(), QStringLiteral("p1")) << "the stored name back";
    // A printer the settings lack, and the current one by "Default Printer".
    d.drawingPlane()->setPrinterName(QStringLiteral("Lost"));
    // The plane was changed directly, not through the frame, so the frame is shown again to read
    // it. The lambdas ask the editor for its plane at each call.
    d.FramePrint->Show(VeskPrintSettingsAccess{[&] { return d.drawingPlane()->printerName(); }, {},
                                               [&] { return d.drawingPlane()->paperSize(); }},
                       &p.collection, QStringLiteral("Office"));
    EXPECT_EQ(d.FramePrint->lbPrinter->text(), QStringLiteral("Printer NOT found"));
    EXPECT_EQ(d.FramePrint->lbPaperSize->text(), QStringLiteral("Paper size NOT valid"));
    EXPECT_FALSE(d.FramePrint->lbPrinter->styleSheet().isEmpty()) << "in red";
    // isHidden tells whether the box itself was hidden; isVisible would also be false merely
    // because the print tab is not in front.
    EXPECT_TRUE(d.FramePrint->chbPrintToDetails->isHidden()) << "a plane has no wall panel details";
    d.pcMain->setCurrentIndex(1);
    SaveReviewShot(&d, "bracing_drawing_plane_editor_print");
    d.btnCancel->click();
  }
  EXPECT_EQ(p.plan->numberOfDrawingPlanes(), planes);
  // Compared inside EXPECT_TRUE, so a failure does not print two binary streams.
  EXPECT_TRUE(p.PlaneBytes() == before) << "byte for byte";

  // Cancel put back new plane objects.
  PlaneEditor d;
  p.Open(d, p.plan->GetDrawingPlane(1), cet_Edit);
  // "Default Printer" is looked up as the current printer, here "Office", which is connected and
  // has A4; both labels therefore show no complaint.
  d.drawingPlane()->setPrinterName(QStringLiteral("Default Printer"));
  d.drawingPlane()->setPaperSize(QStringLiteral("A4"));
  d.FramePrint->Show(VeskPrintSettingsAccess{[&] { return d.drawingPlane()->printerName(); }, {},
                                             [&] { return d.drawingPlane()->paperSize(); }},
                     &p.collection, QStringLiteral("Office"));
  EXPECT_EQ(d.FramePrint->lbPrinter->text(), QStringLiteral("Printer"));
  EXPECT_EQ(d.FramePrint->lbPaperSize->text(), QStringLiteral("Paper size"));
  // A4 is the one paper size "Office" was given.
  EXPECT_EQ(d.FramePrint->cbPaperSize->count(), 1);
  SaveReviewShot(&d, "bracing_drawing_plane_editor");
  d.btnCancel->click();
}

}  // namespace
