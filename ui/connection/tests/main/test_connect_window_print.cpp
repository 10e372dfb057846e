// The connection road on screen and on paper: a bolted flange joint of C1
// over the default libraries designed after its entries, its check table
// as the results picture, and the report of the current joint, of all
// joints and of all members printed to the suite's PDF file and read back.
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <poppler/qt6/poppler-qt6.h>

#include <QTemporaryDir>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "ConnectWindowTestSupport.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "PdfFileDialogReplacement.h"
#include "RafterEndPlateData.h"
#include "VeskBolt.h"
#include "VeskFileWriter.h"
#include "VeskPrinters.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururCalculationRecord.h"
#include "ZoziRuvururResultInfoViewer.h"
#include "ModalCloser.h"
#include <QTextEdit>

namespace {

class ConnectWindowPrintTest : public connect_window_test::ConnectWindowFixture {
 protected:
  QString PrintedText(const QString& pdf) {
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf);
    if (!document) return QString();
    QString text;
    for (int i = 0; i < document->numPages(); ++i) text += document->page(i)->text(QRectF()) + u'\n';
    return text;
  }
};

// The bolted joint by hand (AS 4100): the flange force NTF = M / (d - tf)
// = 120e6 / (304 - 10.2) = 408.44 kN; the two bottom M20 8.8/S bolts take
// the 150 kN shear, 75 kN each, against phiVf = 0.8 x 0.62 x 830 x 225 =
// 92.63 kN (Cl 9.3.2.1): 0.810. The 230 x 20 plate (fy 250) in flexure, its
// T-stubs (EN 1993-1-8 Table 6.6) from the toes of the default 5 mm fillets
// at the least of Table 6.2's modes: the pair outside the flange 0.5 bp =
// 115 over mx = 36 (n 40), mode 2 (0.45 x 250 x 20^2 x 115 + 40 x 325.36e3)
// / 76 = 239.33 kN (mode 1 287.50); inside it alpha m = 4.45 x 37.95 =
// 168.88 (n 47.44), mode 2 269.76 kN (mode 1 400.5): 509.09 kN, 408.44 /
// 509.09 = 0.802.
// The default 5 mm flange fillet fails (1.64): the joint fails.
TEST_F(ConnectWindowPrintTest, TheBoltedJointIsDesignedShownAndPrinted) {
  ZoziRuvururMemberClass* c1 = nullptr;
  ZoziRuvururJointClass* j1 = DesignedJoint(c1);
  TFrameZoziRuvururInputEditor& e = Editor();
  ASSERT_TRUE(c1->calculated()) << VeskHeadlessMessages().dialogs().join(QStringLiteral(" | ")).toStdString();
  ASSERT_GE(j1->calculationData()->numberOfData(), 1);
  const auto& r = j1->calculationData()->GetData(1)->recordData;
  EXPECT_NEAR(r.BoltShear, 75 / 92.63, 0.001);
  EXPECT_NEAR(r.EndPlateFlexure, 408.44 / 509.09, 0.001);
  EXPECT_TRUE(std::isfinite(r.FlangeWeld));
  EXPECT_GT(r.FlangeWeld, 1.0);
  EXPECT_EQ(c1->calculationStatus(), cst_CalculationFailed);
  EXPECT_GT(e.ScreenBitMap.height(), 100) << "the check table, not the one line of a joint not designed";
  EXPECT_GT(c1->numberOfClickResults(), 0) << "its cells are clickable";
  SaveReviewShot(&Window(), "connect_window_results");

  // A click on the bolt shear cell explains it; the design is whole again
  // afterwards. Where no result is, nothing opens.
  QPoint boltShear(-1, -1);
  for (int y = 0; y < e.ScreenBitMap.height() && boltShear.x() < 0; y += 2)
    for (int x = 0; x < e.ScreenBitMap.width(); x += 4) {
      std::int32_t combination = 0;
      ConnectResultTypeSet type = crt_None;
      if (c1->ResultClicked(x, y, combination, type) && type == crt_BoltShear) {
        boltShear = QPoint(x, y);
        break;
      }
    }
  ASSERT_GE(boltShear.x(), 0) << "the bolt shear cell is clickable";
  QString explained;
  WhenModal([&](QWidget* w) {
    auto* viewer = qobject_cast<TFormZoziRuvururResultInfoViewer*>(w);
    ASSERT_NE(viewer, nullptr);
    explained = viewer->rebNotes->toPlainText();
    SaveReviewShot(viewer, "connect_result_info_viewer");
    viewer->accept();
  });
  EXPECT_TRUE(e.ShowResultInfoAt(boltShear));
  EXPECT_TRUE(explained.contains(QStringLiteral("Shear Load per bolt = 75.0 kN"))) << explained.toStdString();
  EXPECT_TRUE(explained.contains(QStringLiteral("Allowable Bolt Shear = 92.63")));
  EXPECT_NEAR(j1->calculationData()->GetData(1)->recordData.BoltShear, 75 / 92.63, 0.001);
  EXPECT_TRUE(c1->calculated());
  EXPECT_FALSE(e.ShowResultInfoAt(QPoint(-5, -5)));
  EXPECT_TRUE(ConnectResultInfoLines(c1, 1, crt_CapPlateTension).isEmpty()) << "a kind without lines";
  EXPECT_TRUE(ConnectResultInfoLines(c1, 99, crt_BoltShear).isEmpty()) << "no such design case";

  // A second joint, welded, on the column's other flange (on the same one
  // the two would overlap, which Design refuses); then J1 current again.
  FlangeJoint(c1, ct_Welded)->setPositionType(pt_Bottom);
  c1->setCurrentConnectJoint(j1);
  e.ShowCurrentMember(0);
  e.CalculateMember();
  QTemporaryDir dir;
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  Window().UpdateConnectMenuItems();
  ASSERT_TRUE(Window().ConnectAction(QStringLiteral("ActionPrintCurrentJointToPDF"))->isEnabled());
  auto print = [&](TConnectPrintScope scope, const char* name) {
    const QString pdf = dir.path() + u'/' + QLatin1String(name);
    const PdfFileDialogReplacement dialog(pdf);
    EXPECT_TRUE(Window().PrintConnect(scope, false)) << name;
    return PrintedText(pdf);
  };
  const QString joint1 = QStringLiteral("Mark: C1 Joint: Connection joint 1");
  const QString joint2 = QStringLiteral("Mark: C1 Joint: Connection joint 2");
  const QString current = print(TConnectPrintScope::CurrentJoint, "current.pdf");
  EXPECT_TRUE(current.contains(joint1)) << current.toStdString();
  EXPECT_FALSE(current.contains(joint2));
  EXPECT_TRUE(current.contains(QStringLiteral("in Shear =")));
  EXPECT_TRUE(current.contains(QStringLiteral("0.81")));
  EXPECT_TRUE(current.contains(QStringLiteral("0.80")));
  const QString all = print(TConnectPrintScope::AllJoints, "all.pdf");
  EXPECT_TRUE(all.contains(joint1) && all.contains(joint2)) << all.toStdString();
  // The flag is set by every command: the current joint alone again.
  const QString again = print(TConnectPrintScope::CurrentJoint, "again.pdf");
  EXPECT_TRUE(again.contains(joint1));
  EXPECT_FALSE(again.contains(joint2));
  const QString members = print(TConnectPrintScope::AllMembers, "members.pdf");
  EXPECT_TRUE(members.contains(joint1) && members.contains(joint2));
}

// The design's own J1 has the plate 200 wide: its pair outside the flange
// at 0.5 bp = 100 in mode 2, (45e3 x 100 + 40 x 325.36e3) / 76 = 230.45 kN,
// with the pair inside it 269.76: 500.21 kN, 408.44 / 500.21 = 0.817 in
// flexure; the bolts in shear 75 / 92.63 = 0.810 as before. Both ratios are cells of the results
// picture and print with the joint.
TEST_F(ConnectWindowPrintTest, TheDesignsJ1ShowsBoltShearAndPlateFlexure) {
  ZoziRuvururMemberClass* c1 = nullptr;
  ZoziRuvururJointClass* j1 = DesignedJoint(c1);
  TFrameZoziRuvururInputEditor& e = Editor();
  j1->rafterEndPlateData()->setWidth(200);
  c1->SetToCalculate();
  e.CalculateMember();
  ASSERT_TRUE(c1->calculated()) << VeskHeadlessMessages().dialogs().join(QStringLiteral(" | ")).toStdString();
  const auto& r = j1->calculationData()->GetData(1)->recordData;
  EXPECT_NEAR(r.BoltShear, 75 / 92.63, 0.001);
  EXPECT_NEAR(r.EndPlateFlexure, 408.44 / 500.21, 0.001);
  bool shear = false, flexure = false;
  for (int y = 0; y < e.ScreenBitMap.height(); y += 2)
    for (int x = 0; x < e.ScreenBitMap.width(); x += 4) {
      std::int32_t combination = 0;
      ConnectResultTypeSet type = crt_None;
      if (!c1->ResultClicked(x, y, combination, type)) continue;
      shear = shear || type == crt_BoltShear;
      flexure = flexure || type == crt_EndPlateFlexure;
    }
  EXPECT_TRUE(shear && flexure) << "both are cells of the picture";
  QTemporaryDir dir;
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString pdf = dir.filePath(QStringLiteral("j1.pdf"));
  const PdfFileDialogReplacement dialog(pdf);
  ASSERT_TRUE(Window().PrintConnect(TConnectPrintScope::CurrentJoint, false));
  const QString printed = PrintedText(pdf);
  EXPECT_TRUE(printed.contains(QStringLiteral("0.81"))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("0.82")));
}

// Counts what a DXF file holds.
struct DxfCounter : DL_CreationAdapter {
  int lines = 0, texts = 0;
  void addLine(const DL_LineData&) override { ++lines; }
  void addPolyline(const DL_PolylineData&) override { ++lines; }
  void addText(const DL_TextData&) override { ++texts; }
  void addMText(const DL_MTextData&) override { ++texts; }
};

// "To DXF" writes the current joint's views, outline and dimension texts,
// into the file the user names, beside a drawing already there and over it
// only once written whole (a failed write keeps the old one and says why);
// a joint not valid to draw writes nothing.
TEST_F(ConnectWindowPrintTest, ToDxfWritesTheCurrentJointsOutline) {
  ZoziRuvururMemberClass* c1 = nullptr;
  ZoziRuvururJointClass* j1 = DesignedJoint(c1);
  TFrameZoziRuvururInputEditor& e = Editor();
  ASSERT_TRUE(j1->validToDraw());
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("J1.dxf"));
  QString proposed;
  e.chooseDxfFile = [&](const QString& p) {
    proposed = p;
    return path;
  };
  Window().UpdateConnectMenuItems();
  QAction* toDxf = Window().ConnectAction(QStringLiteral("ActionPrintCurrentJointToDXF"));
  ASSERT_TRUE(toDxf->isEnabled());
  toDxf->trigger();
  EXPECT_TRUE(proposed.endsWith(QStringLiteral("C1 Connection joint 1.dxf"))) << proposed.toStdString();
  DxfCounter counter;
  DL_Dxf dxf;
  ASSERT_TRUE(dxf.in(QFile::encodeName(path).toStdString(), &counter));
  EXPECT_GT(counter.lines, 10) << "the plate, the members and the dimension lines";
  EXPECT_GT(counter.texts, 0) << "the dimension texts";
  // Written again over the drawing there while the disk is full: the old
  // drawing stays byte for byte and the user is told why.
  QFile there(path);
  ASSERT_TRUE(there.open(QIODevice::ReadOnly));
  const QByteArray before = there.readAll();
  there.close();
  {
    const VeskFileWriterInUse full([](const QString&, const QByteArray&) { return QStringLiteral("No space left on device"); });
    VeskHeadlessMessages().clear();
    EXPECT_FALSE(e.PrintReportToDXF());
  }
  ASSERT_TRUE(there.open(QIODevice::ReadOnly));
  EXPECT_EQ(there.readAll(), before) << "the old drawing is kept";
  there.close();
  const QString told = VeskHeadlessMessages().dialogs().join(u'|');
  EXPECT_TRUE(told.contains(QStringLiteral("Cannot write \"%1\"").arg(path))) << told.toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral("No space left on device"))) << told.toStdString();
  // And with room again, the new drawing replaces it.
  EXPECT_TRUE(e.PrintReportToDXF());
  ASSERT_TRUE(dxf.in(QFile::encodeName(path).toStdString(), &counter));
  // Cancelled: nothing written.
  e.chooseDxfFile = [](const QString&) { return QString(); };
  EXPECT_FALSE(e.PrintReportToDXF());
  j1->setValidToDraw(false);
  Window().UpdateConnectMenuItems();
  EXPECT_FALSE(toDxf->isEnabled());
  EXPECT_FALSE(e.PrintReportToDXF());
}

// The print commands set the joints printed before each print.
TEST(ConnectPrintCommandTest, EachCommandSetsWhatPrints) {
  EXPECT_TRUE(ConnectPrintCommand(TConnectPrintScope::AllMembers).printAll);
  EXPECT_TRUE(ConnectPrintCommand(TConnectPrintScope::AllMembers).printAllJoints);
  EXPECT_FALSE(ConnectPrintCommand(TConnectPrintScope::AllJoints).printAll);
  EXPECT_TRUE(ConnectPrintCommand(TConnectPrintScope::AllJoints).printAllJoints);
  EXPECT_FALSE(ConnectPrintCommand(TConnectPrintScope::CurrentJoint).printAll);
  EXPECT_FALSE(ConnectPrintCommand(TConnectPrintScope::CurrentJoint).printAllJoints);
}

}  // namespace
