// Outlines from a CAD drawing: the drawing's layers ticked, the ticked
// lines placed by the link points, a drawing over the reader's limits
// refused, and the CAD dialogs' Cancel putting the imported shape back.
#include <QAction>
#include <QFile>

#include "CommonOutline.h"
#include "EventWaits.h"
#include "LibraryDialogTestSupport.h"
#include "VeskCommonOutlineEditor.h"
#include "VeskImportDXFReader.h"
#include "VeskImportFromCADData.h"
#include "VeskImportFromCADDataEditor.h"
#include "VeskImportFromCADEditor.h"
#include "VeskMaths.h"
#include "VeskOutlineView.h"

namespace {

// Brings lines from small DXF files, written by the tests, into an outline's import data, then
// moves them there or turns them into outline edges. Both CAD dialogs work on the data of the one
// outline held by the fixture: the layer dialog gets the outline, the data dialog a pointer to its
// import data. What a dialog did can therefore be read from the outline after it has closed.
// ShapeOf takes that state as plain numbers, so that a test can compare it before and after OK,
// Cancel or a refused drawing.
class ImportFromCADTest : public LibraryDialogTest {
 protected:
  // Wraps the entities in the least a DXF file needs, one ENTITIES section. The entities must end
  // with a line break, because the closing "0" follows at once. The file is closed when f goes out
  // of scope, so it is complete before a reader opens it. EXPECT is used because ASSERT cannot
  // stand in a function that returns a value.
  QString Write(const QString& name, const QByteArray& entities) {
    const QString file = db.path() + u'/' + name;
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n");
    return file;
  }
  // In a DXF line, group 8 is the layer, 10 and 20 the start, 11 and 21 the end. SECTION runs from
  // (100, 100) to (1100, 100), DIMS lies 50 below it.
  QString SectionAndDims() {
    return Write(QStringLiteral("section.dxf"),
                 "0\nLINE\n8\nSECTION\n10\n100\n20\n100\n11\n1100\n21\n100\n"
                 "0\nLINE\n8\nDIMS\n10\n100\n20\n50\n11\n1100\n21\n50\n");
  }
  std::unique_ptr<TFormVeskImportFromCADEditor> OpenLayers() {
    auto d = std::make_unique<TFormVeskImportFromCADEditor>();
    d->outline = &outline;
    d->InitialiseData(nullptr, nullptr, &settings);
    return d;
  }
  std::unique_ptr<TFormVeskImportFromCADDataEditor> OpenData() {
    auto d = std::make_unique<TFormVeskImportFromCADDataEditor>();
    d->importData = outline.importData();
    d->InitialiseData(nullptr, nullptr, &settings);
    return d;
  }
  // The shape as numbers: its link point, then every node.
  std::vector<double> ShapeOf() const {
    const VeskImportFromCADDataClass& data = *outline.importData();
    std::vector<double> v{double(data.linkPointX()), double(data.linkPointY())};
    for (int i = 1; i <= data.numberOfNodes(); ++i) {
      v.push_back(data.GetNode(i)->X());
      v.push_back(data.GetNode(i)->Y());
    }
    // The spans are counted too, since nodes alone would not show a lost line. One line with two
    // nodes gives 2 + 4 + 1 = 7 numbers.
    v.push_back(data.numberOfSpans());
    return v;
  }
  // A member of the fixture, so it outlives the dialogs that a test body creates and that point
  // into it.
  CommonOutlineClass outline{nullptr};
};

TEST_F(ImportFromCADTest, TheTickedLayersLinesArePlacedByTheLinkPoints) {
  auto d = OpenLayers();
  ASSERT_TRUE(d->ReadDrawing(SectionAndDims()));
  // The layers come in the order of the drawing, not sorted by name.
  EXPECT_EQ(d->layers(), (QStringList{QStringLiteral("SECTION"), QStringLiteral("DIMS")}));
  d->SetLayerTicked(QStringLiteral("DIMS"), false);
  d->btnOK->click();
  ASSERT_EQ(d->result(), QDialog::Accepted);
  VeskImportFromCADDataClass& data = *outline.importData();
  // Of the two lines only SECTION's is taken over, since DIMS was unticked before OK.
  ASSERT_EQ(data.numberOfSpans(), 1);

  // The import's link point (100, 100) falls on the outline's (0, 0): the
  // line moves by (-100, -100) to (0, 0)-(1000, 0).
  data.setLinkPointX(100);
  data.setLinkPointY(100);
  TFormVeskCommonOutlineEditor editor;
  editor.SetOutline(&outline);
  editor.InitialiseData(nullptr, nullptr, &settings);
  editor.AddShapeFromImportData();
  ASSERT_EQ(outline.numberOfEdges(), 1);
  EXPECT_EQ(outline.GetEdge(1)->INode()->P(), QPoint(0, 0));
  EXPECT_EQ(outline.GetEdge(1)->JNode()->P(), QPoint(1000, 0));
  editor.btnCancel->click();
}

TEST_F(ImportFromCADTest, ADrawingOverTheReadersLimitsIsRefusedAndTheShapeKept) {
  {
    // A first, valid import provides a shape of two spans that the refused drawing could damage.
    auto d = OpenLayers();
    ASSERT_TRUE(d->ReadDrawing(SectionAndDims()));
    d->btnOK->click();
  }
  const std::vector<double> before = ShapeOf();
  ASSERT_EQ(outline.importData()->numberOfSpans(), 2);
  auto d = OpenLayers();
  // Emptied so that Shown() below holds only what this read reports.
  VeskHeadlessMessages().clear();
  // Only the end's X, 2e7, is out of reach; one such coordinate refuses the whole drawing.
  EXPECT_FALSE(d->ReadDrawing(Write(QStringLiteral("far.dxf"), "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n2e7\n21\n0\n")));
  EXPECT_EQ(Shown(), QStringList{FarCoordinateMessage()});
  EXPECT_TRUE(d->layers().isEmpty());
  // OK after a refused read has no layers to import, and must not empty the earlier shape.
  d->btnOK->click();
  EXPECT_EQ(ShapeOf(), before);
  EXPECT_EQ(outline.numberOfEdges(), 0);
}

TEST_F(ImportFromCADTest, CancelOfTheLayerDialogAfterImportKeepsTheShape) {
  auto d = OpenLayers();
  ASSERT_TRUE(d->ReadDrawing(SectionAndDims()));
  // Import fills the outline's data while the dialog is still open, so Cancel has something to
  // take back.
  d->btnImportClick();
  EXPECT_EQ(outline.importData()->numberOfSpans(), 2);
  d->btnCancel->click();
  // Back to 0 because the shape was empty when the dialog opened.
  EXPECT_EQ(outline.importData()->numberOfSpans(), 0);
}

TEST_F(ImportFromCADTest, TheDataDialogMovesTurnsAndLinksAndCancelPutsItBack) {
  VeskImportFromCADDataClass& data = *outline.importData();
  // Node 1 first: the order of a call's arguments is the compiler's.
  VeskImportNodeClass* first = data.AddNode(MakePoint3D(100, 100, 0));
  data.AddSpan(first, data.AddNode(MakePoint3D(1100, 100, 0)));
  const std::vector<double> before = ShapeOf();
  {
    auto d = OpenData();
    // Without a current node the node commands are off and the boxes show 0.
    EXPECT_FALSE(d->btnTranslate->isEnabled());
    EXPECT_FALSE(d->btnRotate->isEnabled());
    EXPECT_FALSE(d->btnSetAsLinkPoint->isEnabled());
    EXPECT_EQ(d->ebCurrentX->text(), QStringLiteral("0"));
    d->SelectNode(1);
    EXPECT_TRUE(d->btnRotate->isEnabled());
    // The boxes follow the current node: node 1 lies at X = 100.
    EXPECT_EQ(d->ebCurrentX->text(), QStringLiteral("100"));
    // A quarter turn about (100, 100): (1100, 100) -> (100, 1100).
    d->ebAngle->setText(QStringLiteral("90"));
    d->ActionRotateExecute();
    EXPECT_NEAR(data.GetNode(2)->X(), 100, 1e-3);
    EXPECT_NEAR(data.GetNode(2)->Y(), 1100, 1e-3);
    // Node 1 onto (0, 0): the other follows to (0, 1000).
    d->ebNewX->setText(QStringLiteral("0"));
    d->ebNewY->setText(QStringLiteral("0"));
    d->ActionTranslateExecute();
    EXPECT_NEAR(data.GetNode(2)->Y(), 1000, 1e-3);
    d->SelectNode(2);
    d->ActionSetAsLinkPointExecute();
    // The link point is in whole numbers and is compared exactly, while the turned nodes above
    // need a tolerance.
    EXPECT_EQ(data.linkPoint(), QPoint(0, 1000));
    d->btnCancel->click();
  }
  // Compared without a tolerance: Cancel has to bring back the very same numbers, which turning
  // and moving back might miss by a rounding error.
  EXPECT_EQ(ShapeOf(), before);
  // The current node is kept in the data and not in the dialog, so Cancel has to clear it there as
  // well.
  EXPECT_EQ(data.currentNode, nullptr);

  // OK keeps them; an angle that is no whole number is refused.
  auto d = OpenData();
  d->SelectNode(1);
  VeskHeadlessMessages().clear();
  d->ebAngle->setText(QStringLiteral("12.5"));
  d->ActionRotateExecute();
  // 12.5 lies within the range, yet a fraction gets the same message as a value outside it.
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("The value for Angle must be between -360 and 360.")});
  EXPECT_EQ(ShapeOf(), before);
  d->ebAngle->setText(QStringLiteral("180"));
  d->ActionRotateExecute();
  d->btnOK->click();
  // A half turn about node 1 at (100, 100) takes the offset of 1000 to -1000, and 100 - 1000 =
  // -900.
  EXPECT_NEAR(data.GetNode(2)->X(), -900, 1e-3);
}

}  // namespace

namespace {

// Lists the view's actions in order without separators. A hidden one stays in the list with a
// suffix, so a test can tell hidden from absent.
QStringList MenuOf(const QWidget* view) {
  QStringList items;
  for (const QAction* a : view->actions())
    if (!a->isSeparator()) items << a->text() + (a->isVisible() ? QString() : QStringLiteral(" (hidden)"));
  return items;
}

TEST_F(ImportFromCADTest, TheViewMenusHoldTheirItemsAndTheLayerItemsChangeNothing) {
  {
    auto d = OpenLayers();
    ASSERT_TRUE(d->ReadDrawing(SectionAndDims()));
    EXPECT_EQ(MenuOf(d->pbMain), (QStringList{QStringLiteral("Select same color spans"),
                                              QStringLiteral("Select same color spans for layer")}));
    const std::vector<double> before = ShapeOf();
    // Triggering the action runs it as the menu would, without a menu having to open.
    d->ActionSelectSameColorSpans->trigger();
    d->ActionSelectSameColorSpansForLayer->trigger();
    EXPECT_EQ(ShapeOf(), before);
    for (int i = 0; i < d->lbLayers->count(); ++i) EXPECT_EQ(d->lbLayers->item(i)->checkState(), Qt::Checked);
    d->btnCancel->click();
  }
  VeskImportFromCADDataClass& data = *outline.importData();
  VeskImportNodeClass* first = data.AddNode(MakePoint3D(100, 100, 0));
  data.AddSpan(first, data.AddNode(MakePoint3D(1100, 100, 0)));
  auto d = OpenData();
  EXPECT_EQ(MenuOf(d->pbMain),
            (QStringList{QStringLiteral("Select all spans (hidden)"), QStringLiteral("Set as link point")}));
  // Like the button, the item needs a current node.
  EXPECT_FALSE(d->ActionSetAsLinkPoint->isEnabled());
  d->SelectNode(2);
  // Fatal, because trigger() does nothing on a disabled action and the check of the link point
  // would then mislead.
  ASSERT_TRUE(d->ActionSetAsLinkPoint->isEnabled());
  d->ActionSetAsLinkPoint->trigger();
  EXPECT_EQ(data.linkPoint(), QPoint(1100, 100));
  d->btnCancel->click();
}

TEST_F(ImportFromCADTest, TheFocusedBoxesUnitLabelIsBoldOnlyWithTheFocusColourSetting) {
  auto d = OpenData();
  d->show();
  d->activateWindow();
  // Keyboard focus needs an active window. Where the desktop grants none the test is skipped and
  // not failed.
  if (!WaitActive(d.get())) GTEST_SKIP() << "no active window";
  // The unit label beside a box: the link point's group holds X's, then Y's.
  auto unitOf = [](QLineEdit* box) {
    QList<QLabel*> units;
    for (QLabel* l : box->parentWidget()->findChildren<QLabel*>())
      if (l->text() == QStringLiteral("(mm)")) units << l;
    return units;
  };
  const QList<QLabel*> units = unitOf(d->ebLinkPointX);
  // Fatal, because the checks below index both labels.
  ASSERT_EQ(units.size(), 2);
  // Changed while the dialog is open: the setting counts at the moment a box gets the focus.
  settings.systemData.ShowFocusColor = false;
  d->ebLinkPointX->setFocus();
  // Lets anything queued by the change of focus run before the font is read.
  QApplication::processEvents();
  EXPECT_FALSE(units[0]->font().bold());
  settings.systemData.ShowFocusColor = true;
  d->ebLinkPointY->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(units[0]->font().bold());
  EXPECT_TRUE(units[1]->font().bold());
  SaveReviewShot(d.get(), "cad_data_focus_label");
  d->ebNewX->setFocus();
  QApplication::processEvents();
  // Losing the focus takes the bold off again, even with the setting still on.
  EXPECT_FALSE(units[1]->font().bold());
  d->btnCancel->click();
}

}  // namespace
