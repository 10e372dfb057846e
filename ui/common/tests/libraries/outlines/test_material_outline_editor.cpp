// The outline editors on a user-defined-outline size built in code: the
// standard shapes and their parameter range, OK's checks and the move to
// the origin, the holes and their checks, the section properties of the
// edited outline, and Cancel putting the library back byte for byte.
#include <QImage>
#include <QKeyEvent>
#include <QTimer>

#include "ConcreteMaterial.h"
#include "ConcreteMaterialUserDefinedOutlineSize.h"
#include "EventWaits.h"
#include "LibraryDialogTestSupport.h"
#include "VeskMaterialOutlineEditor.h"
#include "VeskOpenGLViewer.h"
#include "VeskOutlineView.h"

namespace {

class MaterialOutlineEditorTest : public LibraryDialogTest {
 protected:
  void SetUp() override {
    LibraryDialogTest::SetUp();
    holder = JobLibraries();
    ASSERT_TRUE(holder && holder->concreteCollection());
    ConcreteMaterialClass* m = holder->concreteCollection()->CreateAndAddMaterial();
    m->setName(QStringLiteral("Precast outlines"));
    m->setTypeOfConcrete(ct_UDO);
    size = dynamic_cast<ConcreteMaterialUserDefinedOutlineSizeClass*>(m->CreateAndAddSize());
    ASSERT_TRUE(size);
    size->setName(QStringLiteral("PC1"));
    size->setYmod(30000);
    material = m;
    // The concrete editor makes its material and size current before it
    // opens the outline editor.
    holder->concreteCollection()->setCurrentMaterial(m);
    m->setCurrentSize(size);
  }
  // The check's message is answered OK, the question that follows No.
  static void AnswerNo() {
    VeskHeadlessMessages().queueResult(mrOk);
    VeskHeadlessMessages().queueAnswer(false);
  }
  std::unique_ptr<TFormVeskMaterialOutlineEditor> Open() {
    auto d = std::make_unique<TFormVeskMaterialOutlineEditor>();
    d->materialCollection = holder;
    d->materialData = size;
    d->SetOutline(size->outline());
    d->InitialiseData(nullptr, &model, &settings);
    return d;
  }
  // The size as the library holds it now (a Cancel rebuilds it).
  ConcreteMaterialUserDefinedOutlineSizeClass* Size() const {
    return dynamic_cast<ConcreteMaterialUserDefinedOutlineSizeClass*>(material->GetSizeByName(QStringLiteral("PC1")));
  }
  static void Rectangle(CommonOutlineClass& o, double width, double depth) {
    o.setOutlineType(olt_Rectangle);
    o.setWidth(width);
    o.setDepth(depth);
    o.setOutlineType(olt_User);
  }
  static void Type(TFormVeskCommonOutlineEditor& d, QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setModified(true);
    d.ParameterExit(box);
  }
  // A 300 x 600 section with a 100 x 100 hole centred at (150, 300).
  MaterialHoleOutlineClass* SectionWithHole(MaterialOutlineClass& o) {
    Rectangle(o, 300, 600);
    MaterialHoleOutlineClass* hole = o.CreateAndAddHole();
    hole->setName(QStringLiteral("Hole 1"));
    Rectangle(*hole, 100, 100);
    hole->setOriginPointX(100);  // link point (0, 0): the hole spans 100..200, 250..350
    hole->setOriginPointY(250);
    return hole;
  }

  VeskMaterialCollectionClass* holder = nullptr;
  ConcreteMaterialClass* material = nullptr;
  ConcreteMaterialUserDefinedOutlineSizeClass* size = nullptr;
};

TEST_F(MaterialOutlineEditorTest, StandardShapesAndTheirParameterRange) {
  auto d = Open();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Material Outline Editor"));
  // A new outline is user defined without nodes: one empty row.
  EXPECT_EQ(d->cbOutlineType->currentText(), QStringLiteral("User defined"));
  EXPECT_TRUE(d->StringGridNodes->IsPlaceholderRow(0));
  d->SelectOutlineType(olt_Rectangle);
  MaterialOutlineClass* o = d->materialOutline();
  const QPoint corners[] = {{0, 0}, {0, 200}, {200, 200}, {200, 0}};
  ASSERT_EQ(o->numberOfNodes(), 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(o->GetNode(i)->P(), corners[i - 1]) << i;
  EXPECT_EQ(d->StringGridNodes->CellKind(0, 1), VeskCellKind::ck_ReadOnly);
  d->SelectOutlineType(olt_User);
  ASSERT_EQ(o->numberOfNodes(), 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(o->GetNode(i)->P(), corners[i - 1]) << i;
  EXPECT_EQ(d->StringGridNodes->CellKind(2, 2), VeskCellKind::ck_Text);
  EXPECT_EQ(d->StringGridNodes->CellText(2, 2), QStringLiteral("200"));

  d->SelectOutlineType(olt_Rectangle);
  const struct {
    const char* text;
    bool accepted;
  } cases[] = {{"49", false}, {"5001", false}, {"nan", false}, {"50", true}, {"5000", true}};
  for (const auto& c : cases) {
    VeskHeadlessMessages().clear();
    const double before = o->depth();
    Type(*d, d->ebDepthR, QString::fromLatin1(c.text));
    if (c.accepted) {
      EXPECT_DOUBLE_EQ(o->depth(), QString::fromLatin1(c.text).toDouble());
      EXPECT_TRUE(Shown().isEmpty()) << c.text;
    } else {
      EXPECT_DOUBLE_EQ(o->depth(), before) << c.text;
      EXPECT_EQ(d->ebDepthR->text(), VeskLimitText(before)) << c.text;
      EXPECT_EQ(Shown(), QStringList{QStringLiteral("The value for Depth must be between 50 and 5000.")}) << c.text;
    }
  }
  VeskHeadlessMessages().clear();
  Type(*d, d->ebWidthR, QStringLiteral("20"));
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("The value for Width must be between 50 and 5000.")});
  // The rectangle follows its parameters: 5000 deep.
  EXPECT_EQ(o->GetNode(3)->P(), QPoint(200, 5000));
}

TEST_F(MaterialOutlineEditorTest, OkChecksTheOutlineAndMovesAValidOneToTheOrigin) {
  {
    auto d = Open();
    CommonOutlineClass* o = d->outline();
    o->CreateAndAddEdge({100, 100}, {600, 100}, true);
    o->CreateAndAddEdge({600, 100}, {600, 400}, true);
    // An open chain, answered No: the dialog stays open.
    AnswerNo();
    d->btnOK->click();
    EXPECT_NE(d->result(), QDialog::Accepted);
    EXPECT_EQ(Shown().size(), 2);
    EXPECT_TRUE(Shown().contains(QStringLiteral("Outline has to be closed line.")));
    EXPECT_TRUE(Shown().contains(QStringLiteral("Do you want to close this editor anyway?")));
    // Yes: closed with OK and not moved.
    VeskHeadlessMessages().clear();
    VeskHeadlessMessages().queueResult(mrOk);
    VeskHeadlessMessages().queueAnswer(true);
    d->btnOK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(o->GetNode(1)->P(), QPoint(100, 100));
  }
  VeskHeadlessMessages().clear();
  auto d = Open();
  CommonOutlineClass* o = d->outline();
  o->ClearAllData();
  const QPoint square[] = {{100, -50}, {1100, -50}, {1100, 950}, {100, 950}};
  for (int i = 0; i < 4; ++i) o->CreateAndAddEdge(square[i], square[(i + 1) % 4], true);
  o->setLinkPointX(100);
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_TRUE(Shown().isEmpty()) << Shown().join(u'|').toStdString();
  // Leftmost onto x = 0, lowest onto y = 0, the link point with them.
  EXPECT_EQ(o->GetNode(1)->P(), QPoint(0, 0));
  EXPECT_EQ(o->GetNode(3)->P(), QPoint(1000, 1000));
  EXPECT_EQ(o->linkPoint(), QPoint(0, 50));
}

TEST_F(MaterialOutlineEditorTest, EdgeCommandsAndTheZeroLengthEdge) {
  auto d = Open();
  CommonOutlineClass* o = d->outline();
  o->CreateAndAddEdge({0, 0}, {1000, 0}, true);
  o->CreateAndAddEdge({1000, 0}, {1000, 1000}, true);
  d->pcLeft->setCurrentWidget(d->tsEdges);
  d->SelectEdge(1);
  EXPECT_TRUE(d->edgeCommandsEnabled());
  EXPECT_TRUE(d->breakAtLocationEnabled());
  EXPECT_EQ(d->ebEdgePointX2->text(), QStringLiteral("1000"));
  d->ActionBreakEdgeAtMiddle();
  // (0,0)-(1000,0) split at (500, 0): three edges, four nodes.
  EXPECT_EQ(o->numberOfEdges(), 3);
  EXPECT_GT(o->FindPoint({500, 0}, 0), 0);
  // A node moved onto the other end: the edge has no length, no location.
  o->GetEdge(1)->JNode()->setX(o->GetEdge(1)->INode()->X());
  o->GetEdge(1)->JNode()->setY(o->GetEdge(1)->INode()->Y());
  d->SelectEdge(1);
  ASSERT_EQ(o->GetEdge(1)->edgeLength(), 0);
  EXPECT_TRUE(d->edgeCommandsEnabled());
  EXPECT_FALSE(d->breakAtLocationEnabled());
  // A node coordinate beyond the drawing limit is refused in the grid.
  d->pcLeft->setCurrentWidget(d->tsNodes);
  EXPECT_EQ(OutlineCoordinateRule(QStringLiteral("X")).message,
            QStringLiteral("The value for X must be between -10000000 and 10000000."));
  d->StringGridNodes->CommitFromEditor(d->StringGridNodes->model()->index(0, 1), QStringLiteral("10000001"), -1);
  EXPECT_FALSE(d->nodesChanged());
  d->StringGridNodes->CommitFromEditor(d->StringGridNodes->model()->index(0, 1), QStringLiteral("12.5"), -1);
  EXPECT_FALSE(d->nodesChanged());
  d->StringGridNodes->CommitFromEditor(d->StringGridNodes->model()->index(0, 1), QStringLiteral("-250"), -1);
  EXPECT_TRUE(d->nodesChanged());
  d->ActionApplyPoints();
  EXPECT_EQ(o->GetNode(1)->X(), -250);
  // The show and hide items follow the settings.
  settings.systemData.ShowNode = true;
  EXPECT_EQ(d->ShowHideCaption(QStringLiteral("Points")), QStringLiteral("Hide Points"));
  d->ToggleShown(QStringLiteral("Points"));
  EXPECT_FALSE(settings.systemData.ShowNode);
  EXPECT_EQ(d->ShowHideCaption(QStringLiteral("Points")), QStringLiteral("Show Points"));
  // Rotation steps of 0 or above 90 are refused; the step stays.
  VeskHeadlessMessages().clear();
  d->ebRotationAngle->setText(QStringLiteral("0"));
  d->ebRotationAngle->setModified(true);
  d->RotationAngleExit();
  EXPECT_EQ(d->drawing().rotationStep(), 10);
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("The value for Rotation Angle must be between 1 and 90.")});
}

TEST_F(MaterialOutlineEditorTest, TypedOffsetsAndEnterDrawThroughTheBoxesAndCancelTakesThemBack) {
  const QByteArray before = XmlOf(holder->concreteCollection());
  auto d = Open();
  d->ActionStartNewEdge();
  ASSERT_TRUE(d->drawing().drawing());
  EXPECT_FALSE(d->PanelLeft->isEnabled());
  ASSERT_TRUE(d->ebOffsetX->isEnabled());
  // Each box as the user types into it, then Enter: a 1000 square.
  const std::pair<QLineEdit*, const char*> typed[] = {
      {d->ebOffsetX, "1000"}, {d->ebOffsetY, "1000"}, {d->ebOffsetX, "-1000"}, {d->ebOffsetY, "-1000"}};
  for (const auto& [box, text] : typed) {
    box->selectAll();
    QTest::keyClicks(box, QString::fromLatin1(text));
    QTest::keyClick(box, Qt::Key_Return);
  }
  CommonOutlineClass* o = d->outline();
  EXPECT_EQ(o->numberOfEdges(), 4);
  EXPECT_EQ(o->numberOfNodes(), 4);
  EXPECT_EQ(d->StringGridNodes->DataRowCount(), 4);
  // Distance and angle: Offset X shows 0 and Offset Y 1000.
  d->ebDistance->selectAll();
  QTest::keyClicks(d->ebDistance, QStringLiteral("1000"));
  d->ebAngle->selectAll();
  QTest::keyClicks(d->ebAngle, QStringLiteral("90"));
  EXPECT_EQ(d->ebOffsetX->text(), QStringLiteral("0"));
  EXPECT_EQ(d->ebOffsetY->text(), QStringLiteral("1000"));
  // Escape in the dialog ends drawing; Escape again closes it without OK.
  QTest::keyClick(d.get(), Qt::Key_Escape);
  EXPECT_FALSE(d->drawing().drawing());
  EXPECT_TRUE(d->PanelLeft->isEnabled());
  EXPECT_EQ(d->ebOffsetY->text(), QStringLiteral("0"));
  d->btnCancel->click();
  EXPECT_EQ(XmlOf(holder->concreteCollection()), before);
}

TEST_F(MaterialOutlineEditorTest, ZoomAndPanKeepTheBandOnItsWorldPoints) {
  auto d = Open();
  d->pbMain->resize(700, 500);
  Rectangle(*d->outline(), 1000, 1000);
  d->FitView();
  TVeskPaintBox& view = d->pbMain->box();
  const double scale = view.xscale(), shift = view.hShift();
  QTest::keyClick(d.get(), Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_NE(view.hShift(), shift);
  d->drawing().StartFromNode(3);
  ASSERT_TRUE(d->drawing().bandShown());
  d->drawing().TypeInto(VeskDrawingBox::OffsetX, 500);
  QTest::keyClick(d.get(), Qt::Key_PageUp);
  EXPECT_NE(view.xscale(), scale);
  EXPECT_TRUE(d->drawing().zoomed());
  // After the zoom the band's ends are the pixels of its world points.
  EXPECT_EQ(d->drawing().startPixel(), d->drawing().PixelOf(d->drawing().startPointActual()));
  EXPECT_EQ(d->drawing().endPixel(), d->drawing().PixelOf(d->drawing().endPointActual()));
  d->drawing().MouseMove(d->drawing().PixelOf({1200, 1000}), false, false);
  EXPECT_FALSE(d->drawing().zoomed());
  d->btnCancel->click();
}

TEST_F(MaterialOutlineEditorTest, AHeldZoomKeyGoesOnZoomingUntilItIsLetGo) {
  auto d = Open();
  d->pbMain->resize(700, 500);
  Rectangle(*d->outline(), 1000, 1000);
  d->FitView();
  TVeskPaintBox& view = d->pbMain->box();
  const double fitted = view.xscale();
  QTest::keyPress(d.get(), Qt::Key_PageUp);
  const double first = view.xscale();
  EXPECT_NE(first, fitted);
  // The system's repeats while held add no step of their own.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(d.get(), &repeat);
  EXPECT_EQ(view.xscale(), first);
  // Held, it zooms on.
  EXPECT_TRUE(WaitUntil([&] { return view.xscale() != first; }));
  QTest::keyRelease(d.get(), Qt::Key_PageUp);
  const double released = view.xscale();
  EXPECT_FALSE(d->heldKeyStepping()) << "let go, it steps no more";
  EXPECT_TRUE(WaitQuiet(d.get()));
  EXPECT_EQ(view.xscale(), released);
  // A held Shift+arrow pans the same way and stops the same way.
  const double shift = view.hShift();
  QTest::keyPress(d.get(), Qt::Key_Right, Qt::ShiftModifier);
  const double moved = view.hShift();
  EXPECT_NE(moved, shift);
  EXPECT_TRUE(WaitUntil([&] { return view.hShift() != moved; }));
  QTest::keyRelease(d.get(), Qt::Key_Right, Qt::ShiftModifier);
  const double stopped = view.hShift();
  EXPECT_FALSE(d->heldKeyStepping()) << "let go, it stops";
  EXPECT_TRUE(WaitQuiet(d.get()));
  EXPECT_EQ(view.hShift(), stopped);
  d->btnCancel->click();
}

TEST_F(MaterialOutlineEditorTest, LeavingTheNodesGridClearsTheMarksAndKeepsTheCurrentNode) {
  Rectangle(*size->outline(), 300, 600);
  auto d = Open();
  d->pcLeft->setCurrentWidget(d->tsNodes);
  auto leave = [&](Qt::FocusReason why) {
    QFocusEvent out(QEvent::FocusOut, why);
    QApplication::sendEvent(d->StringGridNodes, &out);
  };
  d->SelectNode(2);
  ASSERT_TRUE(d->outline()->GetNode(2)->selected());
  // Another window or a menu taking the keyboard is not leaving the grid.
  leave(Qt::ActiveWindowFocusReason);
  leave(Qt::PopupFocusReason);
  EXPECT_TRUE(d->outline()->GetNode(2)->selected());
  leave(Qt::TabFocusReason);
  EXPECT_FALSE(d->outline()->GetNode(2)->selected());
  EXPECT_EQ(d->currentNodeNumber(), 2);
  d->btnCancel->click();
}

TEST_F(MaterialOutlineEditorTest, HolesAreNamedAndCheckedAtOk) {
  auto d = Open();
  MaterialOutlineClass* o = d->materialOutline();
  Rectangle(*o, 300, 600);
  d->pcLeft->setCurrentWidget(d->tsHoles);
  d->ActionAddHole();
  d->ActionAddHole();
  ASSERT_EQ(o->numberOfHoles(), 2);
  EXPECT_EQ(o->GetHole(1)->name(), QStringLiteral("Hole 1"));
  EXPECT_EQ(o->GetHole(2)->name(), QStringLiteral("Hole 2"));
  d->StringGridHoles->SelectCell(0, 1);
  d->ActionDeleteHole();
  ASSERT_EQ(o->numberOfHoles(), 1);
  d->ActionAddHole();
  EXPECT_EQ(o->GetHole(2)->name(), QStringLiteral("Hole 1"));
  // A name of another hole, letter case and blanks aside, is refused.
  VeskHeadlessMessages().clear();
  d->StringGridHoles->CommitFromEditor(d->StringGridHoles->model()->index(1, 1), QStringLiteral(" hole 2"), -1);
  EXPECT_EQ(o->GetHole(2)->name(), QStringLiteral("Hole 1"));
  d->StringGridHoles->CommitFromEditor(d->StringGridHoles->model()->index(1, 1), QStringLiteral("  "), -1);
  EXPECT_EQ(o->GetHole(2)->name(), QStringLiteral("Hole 1"));
  d->StringGridHoles->CancelEditing();
  d->StringGridHoles->SelectCell(1, 1);
  d->ActionCopyHole();
  EXPECT_EQ(o->GetHole(3)->name(), QStringLiteral("Hole 1 1"));

  // Three 100 x 100 holes: two overlapping, one apart.
  const QPoint origins[] = {{50, 50}, {100, 100}, {50, 400}};
  for (int i = 1; i <= 3; ++i) {
    Rectangle(*o->GetHole(i), 100, 100);
    o->GetHole(i)->setOriginPointX(origins[i - 1].x());
    o->GetHole(i)->setOriginPointY(origins[i - 1].y());
  }
  VeskHeadlessMessages().clear();
  AnswerNo();
  d->btnOK->click();
  EXPECT_NE(d->result(), QDialog::Accepted);
  EXPECT_EQ(Shown().count(QStringLiteral("Some holes are overlapping.")), 1);
  // One hole reaching past the outline's right side (250 + 100 > 300).
  o->GetHole(2)->setOriginPointX(250);
  o->GetHole(2)->setOriginPointY(200);
  VeskHeadlessMessages().clear();
  AnswerNo();
  d->btnOK->click();
  EXPECT_EQ(Shown().count(QStringLiteral("Some holes points are outside main outline.")), 1);
  EXPECT_EQ(Shown().count(QStringLiteral("Some holes are overlapping.")), 0);
}

TEST_F(MaterialOutlineEditorTest, TheEditedSectionGivesItsPropertiesAndCancelRestoresTheLibrary) {
  const QByteArray before = XmlOf(holder->concreteCollection());
  {
    auto d = Open();
    SectionWithHole(*d->materialOutline());
    d->ActionAddHole();
    EXPECT_NE(XmlOf(holder->concreteCollection()), before);
    d->btnCancel->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
  }
  EXPECT_EQ(XmlOf(holder->concreteCollection()), before);
  size = Size();
  ASSERT_TRUE(size);
  EXPECT_EQ(size->outline()->numberOfNodes(), 0);

  auto d = Open();
  SectionWithHole(*d->materialOutline());
  // The 3D view draws the size; the Cancel of a hole dialog opened from
  // here rebuilds it, and the view takes the new one.
  d->pcMain->setCurrentWidget(d->TabSheet3DView);
  EXPECT_EQ(d->FrameOpenGLViewer->drawingObject(), size);
  d->pcLeft->setCurrentWidget(d->tsHoles);
  d->StringGridHoles->SelectCell(0, 1);
  QTimer::singleShot(0, [] {
    if (auto* child = qobject_cast<QDialog*>(QApplication::activeModalWidget())) child->reject();
  });
  d->ActionEditHole();
  size = Size();
  EXPECT_EQ(d->materialData, size);
  EXPECT_EQ(d->FrameOpenGLViewer->drawingObject(), size);
  d->btnOK->click();
  ASSERT_EQ(d->result(), QDialog::Accepted);
  ASSERT_TRUE(size->RecalculateProperties());
  // A = 300 x 600 - 100 x 100 = 170,000 mm^2. The hole's centroid is the
  // section's, so no parallel-axis term: Ixx = 300 x 600^3/12 - 100^4/12 =
  // 5400e6 - 8.333e6 = 5391.67e6; Iyy = 600 x 300^3/12 - 100^4/12 =
  // 1350e6 - 8.333e6 = 1341.67e6 mm^4.
  EXPECT_NEAR(size->csa(), 170000, 1);
  EXPECT_NEAR(size->Ixx(), 5391.67, 0.01);  // the size keeps 10^6 mm^4
  EXPECT_NEAR(size->Iyy(), 1341.67, 0.01);
  for (double v : {size->csa(), size->Ixx(), size->Iyy()}) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(MaterialOutlineEditorTest, CancelOfTheHoleDialogLeavesTheHolesGridUsable) {
  const QByteArray opened = XmlOf(holder->concreteCollection());
  auto d = Open();
  SectionWithHole(*d->materialOutline());
  d->pcLeft->setCurrentWidget(d->tsHoles);
  d->RefreshGrids();
  d->StringGridHoles->SelectCell(0, 1);
  const QByteArray before = XmlOf(holder->concreteCollection());
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* child = qobject_cast<TFormVeskCommonOutlineEditor*>(QApplication::activeModalWidget());
    ASSERT_TRUE(child);
    seen = true;
    // The hole's edit goes again with the hole dialog's Cancel.
    child->SelectOutlineType(olt_Circle);
    child->reject();
  });
  d->ActionEditHole();
  ASSERT_TRUE(seen);
  EXPECT_EQ(XmlOf(holder->concreteCollection()), before);
  // The outline and its holes are the restored ones, found again by name.
  EXPECT_EQ(d->outline(), Size()->outline());
  ASSERT_EQ(d->materialOutline()->numberOfHoles(), 1);
  EXPECT_EQ(d->materialOutline()->GetHole(1)->outlineType(), olt_User);
  // Every action on the holes grid works on the restored holes.
  d->StringGridHoles->SelectCell(0, 2);
  d->StringGridHoles->CommitFromEditor(d->StringGridHoles->model()->index(0, 2), QStringLiteral("110"), -1);
  EXPECT_EQ(d->materialOutline()->GetHole(1)->originPointX(), 110);
  d->ActionCopyHole();
  d->ActionAddHole();
  d->StringGridHoles->SelectCell(0, 1);
  d->ActionDeleteHole();
  EXPECT_EQ(d->materialOutline()->numberOfHoles(), 2);
  d->StringGridHoles->CancelEditing();
  d->btnCancel->click();
  EXPECT_EQ(XmlOf(holder->concreteCollection()), opened);
}

TEST_F(MaterialOutlineEditorTest, TheViewsShowTheSectionAndTheDrawnBand) {
  auto d = Open();
  SectionWithHole(*d->materialOutline());
  const bool shots = qEnvironmentVariableIsSet("ZURI_SCREENSHOT_DIR");
  // Shown on a display only: the offscreen platform has no OpenGL surface.
  if (shots) d->show();
  d->pbMain->resize(700, 500);
  d->RefreshGrids();
  d->FitView();
  QApplication::processEvents();
  d->ActionStartNewEdge();
  ASSERT_TRUE(d->drawing().drawing());
  d->drawing().MouseMove(d->drawing().PixelOf({150, 100}), false, false);
  d->drawing().LeftButton(d->drawing().PixelOf({150, 100}));
  d->drawing().MouseMove(d->drawing().PixelOf({150, 500}), false, false);
  ASSERT_TRUE(d->pbMain->bandShown());
  const QImage view = d->pbMain->grab().toImage();
  SaveReviewShot(d.get(), "outline_2d");
  // The left edge of the section is drawn, the hole's inside is background.
  const QPoint edge = d->drawing().PixelOf({0, 300});
  const QPoint inside = d->drawing().PixelOf({150, 320});
  const QColor background = view.pixelColor(inside + QPoint(10, 0));
  EXPECT_NE(view.pixelColor(edge), background);
  d->ActionFinishDrawing();
  EXPECT_FALSE(d->pbMain->bandShown());
  if (shots) {
    d->pcMain->setCurrentWidget(d->TabSheet3DView);
    QApplication::processEvents();
    SaveReviewShot(d.get(), "outline_3d");
  }
  d->btnCancel->click();
}

}  // namespace
