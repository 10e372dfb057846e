// The bracing window's layouts and details to the printer and to the
// suite's own PDF file, and to CAD files in the job's folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <algorithm>

#include <cmath>
#include <stdexcept>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include "BracingWindowTestSupport.h"
#include "PdfFileDialogReplacement.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskDrawingPlane.h"
#include "VeskBracingPrinting.h"
#include "VeskDraftMain.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskPDFDocument.h"
#include "VeskPrinters.h"

namespace {

using namespace bracing_window_test;

class BracingPrintingTest : public BracingWindowTest {
 protected:
  void SetUp() override {
    BracingWindowTest::SetUp();
    AddFloorAndWalls();
    ground = plan->GetFloorData(1);
    Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  }
  QStringList Messages() {
    QStringList texts;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Request.Text;
    return texts;
  }
  void ExpectScreenSettings() {
    EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1.0);
    EXPECT_FALSE(Settings()->systemData.PrintToPrinter);
  }
  QTemporaryDir folder;
  VeskBracingFloorDataClass* ground = nullptr;
};

TEST_F(BracingPrintingTest, TheCurrentLandscapeFloorLayoutToPDFIsOneA4LandscapePage) {
  ground->setPrintLandscape(true);
  ground->setPaperSize(QStringLiteral("A4"));
  TFrameVeskBracingInputEditor& e = Editor();
  const QString file = folder.filePath(QStringLiteral("ground.pdf"));
  const PdfFileDialogReplacement dialog(file);
  ASSERT_TRUE(e.PrintDrawing(BracingCadLayout::FloorLayout, false, false)) << Messages().join(u'\n').toStdString();
  EXPECT_EQ(dialog.asked, 1);
  TVeskPDFDocument pdf;
  ASSERT_TRUE(pdf.LoadFromFile(file));
  EXPECT_EQ(pdf.pageCount(), 1);
  // A4 at 72 points an inch: 297 mm = 842 pt wide, 210 mm = 595 pt high.
  const QImage page = pdf.RenderPage(0, 72);
  EXPECT_NEAR(page.width(), 842, 1);
  EXPECT_NEAR(page.height(), 595, 1);
  if (const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR"); !shots.isEmpty())
    page.save(shots + QStringLiteral("/bracing_floor_layout_pdf.png"));
  EXPECT_FALSE(pdf.Search(QStringLiteral("Ground")).isEmpty());
  ExpectScreenSettings();
  // Cancelled, nothing prints and the settings stay the screen's.
  const PdfFileDialogReplacement cancelled{QString()};
  EXPECT_FALSE(e.PrintDrawing(BracingCadLayout::FloorLayout, false, false));
  ExpectScreenSettings();
}

TEST_F(BracingPrintingTest, AllFloorLayoutsPrintOnlyTheFloorsMarkedToPrintToLayout) {
  VeskBracingFloorDataClass* first = plan->CreateAndAddFloorData();
  first->setName(QStringLiteral("First"));
  first->setFloorLevel(2700);
  plan->UpdateDrawingPlaneList();
  plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 2700, 0}, {6000, 2700, 0}), nullptr);
  plan->FixUp();
  TFrameVeskBracingInputEditor& e = Editor();
  struct Case {
    bool groundMarked, firstMarked;
    int pages;
  };
  for (const Case& c : {Case{true, true, 2}, Case{false, true, 1}, Case{true, false, 1}}) {
    ground->setPrintToLayout(c.groundMarked);
    first->setPrintToLayout(c.firstMarked);
    const QString file = folder.filePath(QStringLiteral("all%1%2.pdf").arg(c.groundMarked).arg(c.firstMarked));
    const PdfFileDialogReplacement dialog(file);
    ASSERT_TRUE(e.PrintDrawing(BracingCadLayout::FloorLayout, false, true));
    TVeskPDFDocument pdf;
    ASSERT_TRUE(pdf.LoadFromFile(file));
    EXPECT_EQ(pdf.pageCount(), c.pages);
    EXPECT_EQ(!pdf.Search(QStringLiteral("First")).isEmpty(), c.firstMarked);
    ExpectScreenSettings();
  }
}

TEST_F(BracingPrintingTest, AFloorOnAPrinterThatIsNotThereIsToldAndNothingPrints) {
  ground->setPrinterName(QStringLiteral("X"));
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(Editor().PrintDrawing(BracingCadLayout::FloorLayout, true, false));
  EXPECT_TRUE(Messages().contains(
      QStringLiteral("Selected floor layout printer is not found.\r\nPlease select another floor layout printer.")))
      << Messages().join(u'\n').toStdString();
  EXPECT_FALSE(Printer().Printing());
  ExpectScreenSettings();
}

// Printers of a test's own: each with its papers, the first the default.
class LayoutPrinters : public TPrinterSource {
 public:
  QList<QPair<QString, QStringList>> printers;
  QStringList PrinterNames() const override {
    QStringList names;
    for (const auto& p : printers) names << p.first;
    return names;
  }
  QString DefaultPrinterName() const override { return printers.isEmpty() ? QString() : printers[0].first; }
  std::optional<TPrinterDevice> Device(const QString& name) const override {
    if (!Find(name)) return std::nullopt;
    return TPrinterDevice{name, QString(), QString(), QPrinterInfo()};
  }
  QList<TPaperSizeInfo> PaperSizes(const QString& name) const override {
    QList<TPaperSizeInfo> papers;
    if (const auto* p = Find(name))
      for (const QString& paper : p->second) papers.append({paper, 2100, 2970});
    return papers;
  }
  bool IsAvailable(const QString& name) const override { return Find(name) != nullptr; }

 private:
  const QPair<QString, QStringList>* Find(const QString& name) const {
    for (const auto& p : printers)
      if (p.first == name) return &p;
    return nullptr;
  }
};

// The current layout to the printer is checked on the item's own printer,
// or the default one: a floor's must be there and take A4, a plane's must
// be there. Each refusal is told in the item's words and nothing prints.
TEST_F(BracingPrintingTest, ALayoutsOwnPrinterIsCheckedBeforeItPrints) {
  const QString floorMessage =
      QStringLiteral("Selected floor layout printer is not found.\r\nPlease select another floor layout printer.");
  const QString defaultMessage = QStringLiteral(
      "Selected default printer is not found or does not support A4 paper size as required by ZURIruvoz.\r\n"
      "Please select another default printer.");
  const QString planeMessage =
      QStringLiteral("Selected plane layout printer is not found.\r\nPlease select another plane layout printer.");
  const struct {
    const char* name;
    BracingCadLayout drawing;
    const char* itemPrinter;
    QStringList defaultPapers;
    QString message;
  } rows[] = {
      {"floor, printer not installed", BracingCadLayout::FloorLayout, "X", {"A4"}, floorMessage},
      {"floor, printer without A4", BracingCadLayout::FloorLayout, "Plotter", {"A4"}, floorMessage},
      {"floor, default without A4", BracingCadLayout::FloorLayout, "Default Printer", {"Letter"}, defaultMessage},
      {"floor, no printer named, default without A4", BracingCadLayout::FloorLayout, "", {"Letter"}, defaultMessage},
      {"plane, printer not installed", BracingCadLayout::PlaneLayout, "X", {"A4"}, planeMessage},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto source = std::make_unique<LayoutPrinters>();
    source->printers = {{QStringLiteral("Office"), r.defaultPapers}, {QStringLiteral("Plotter"), {"A1", "A0"}}};
    TPrinter printer(std::move(source));
    ground->setPrinterName(QLatin1String(r.itemPrinter));
    if (VeskDrawingPlaneClass* plane = plan->currentDrawingPlane()) plane->setPrinterName(QLatin1String(r.itemPrinter));
    ASSERT_TRUE(r.drawing != BracingCadLayout::PlaneLayout || plan->currentDrawingPlane());
    BracingPrintRequest request;
    request.owner = &Editor();
    request.model = plan;
    request.settings = Editor().settings();
    request.drawing = r.drawing;
    request.printer = &printer;
    bool drew = false;
    request.draw = [&drew](TReportRun&) { drew = true; };
    VeskHeadlessMessages().clear();
    EXPECT_FALSE(PrintBracingDrawing(request));
    EXPECT_EQ(Messages(), QStringList{r.message});
    EXPECT_FALSE(drew);
    EXPECT_FALSE(printer.Printing());
    ExpectScreenSettings();
  }
}

TEST_F(BracingPrintingTest, ADrawingThatRaisesIsToldAndTheScreensSettingsComeBack) {
  const QString file = folder.filePath(QStringLiteral("raised.pdf"));
  const PdfFileDialogReplacement dialog(file);
  VeskHeadlessMessages().clear();
  BracingPrintRequest request;
  request.owner = &Editor();
  request.model = plan;
  request.settings = Editor().settings();
  request.toPrinter = false;
  bool drew = false;
  request.draw = [&](TReportRun&) {
    drew = true;
    EXPECT_TRUE(request.settings->systemData.PrintToPrinter);
    throw std::runtime_error("drawing failed");
  };
  EXPECT_FALSE(PrintBracingDrawing(request));
  EXPECT_TRUE(drew);
  EXPECT_TRUE(Messages().contains(QStringLiteral("drawing failed"))) << Messages().join(u'\n').toStdString();
  EXPECT_FALSE(Printer().Printing());
  EXPECT_DOUBLE_EQ(request.settings->systemData.PixelsPerInch, 1.0);
  EXPECT_FALSE(request.settings->systemData.PrintToPrinter);
}

TEST_F(BracingPrintingTest, TheWindowWritesTheCurrentFloorAsDXFIntoTheJobFolder) {
  Settings()->SetLastFileData(folder.path() + QStringLiteral("/"), QStringLiteral("J1001"));
  TFormVeskBracingMain& w = Window();
  ASSERT_EQ(QDir(Settings()->lastDataPath()), QDir(folder.path()));
  w.SaveCADFileAs(51);  // current floor layout, DXF
  const QString path = folder.filePath(QStringLiteral("J1001_BRACING_Ground.dxf"));
  EXPECT_TRUE(QFileInfo::exists(path)) << Messages().join(u'\n').toStdString();
  // The message says where it went.
  EXPECT_TRUE(Messages().contains(QStringLiteral("Current floor has been saved.\r") + path))
      << Messages().join(u'|').toStdString();
}

}  // namespace

namespace {

// The new user's 12 x 9 m house with a 2400 mm sheet panel on each wall
// and two on wall 3, its walls weighing and loaded as drawn: the details
// are printed to PDF and read back page by page.
TEST_F(BracingPrintingTest, TheWallPanelDetailsKeepEveryWallBlockWholeInsideThePageFrame) {
  while (plan->numberOfWallData() > 0) plan->RemoveWallData(plan->GetWallData(1));
  const TPoint3D corners[] = {{0, 0, 0}, {12000, 0, 0}, {12000, 0, -9000}, {0, 0, -9000}};
  for (int i = 0; i < 4; ++i)
    plan->CreateAndAddWallData(bracing_test::DrawnLine(corners[i], corners[(i + 1) % 4]), nullptr);
  VeskBracingCommonWallBracingClass* type = plan->bracingLibrary()->CreateAndAddWallBracing();
  type->setName(QStringLiteral("Sheet"));
  const int panels[] = {1, 1, 2, 1};
  for (int w = 1; w <= 4; ++w) {
    VeskBracingWallDataClass* wall = plan->GetWallData(w);
    wall->setDescription(QStringLiteral("External wall %1").arg(w));
    wall->setWallWeight(0.4);
    wall->setRoofAndFloorLoad(2.5);
    for (int k = 0; k < panels[w - 1]; ++k) {
      VeskBracingWallBracingClass* p = wall->CreateAndAddWallBracing();
      p->setCommonVoid(type);
      p->SetInitialData();
      p->setLength(2400);
      p->setPositionX(600 + 4000 * k);
    }
  }
  plan->FixUp();
  TFrameVeskBracingInputEditor& e = Editor();
  const QString file = folder.filePath(QStringLiteral("details.pdf"));
  const PdfFileDialogReplacement dialog(file);
  ASSERT_TRUE(e.PrintDrawing(BracingCadLayout::WallPanelDetails, false, false)) << Messages().join(u'\n').toStdString();
  TVeskPDFDocument pdf;
  ASSERT_TRUE(pdf.LoadFromFile(file));
  const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
  for (int i = 0; !shots.isEmpty() && i < pdf.pageCount(); ++i)
    pdf.RenderPage(i, 72).save(shots + QStringLiteral("/bracing_panel_details_page%1.png").arg(i + 1));
  // Under each page's frame stands the job's file name, its lowest text:
  // every line of a block ends above it.
  const QList<TVeskPDFDocument::Hit> footers = pdf.Search(QFileInfo(Settings()->lastFileName()).fileName());
  auto footerTop = [&](int page) {
    double top = 0;
    for (const TVeskPDFDocument::Hit& f : footers)
      if (f.Page == page) top = std::max(top, f.Rect.top());
    return top;
  };
  for (int page = 0; page < pdf.pageCount(); ++page) ASSERT_GT(footerTop(page), 700) << "page " << page + 1;
  // One page of the labels, then the blocks: wall 3's with its two braces.
  QList<int> pageOfWall;
  for (int w = 1; w <= 4; ++w) {
    SCOPED_TRACE(w);
    const QList<TVeskPDFDocument::Hit> heading = pdf.Search(QStringLiteral("External wall %1").arg(w));
    ASSERT_EQ(heading.size(), 1);
    pageOfWall << heading[0].Page;
  }
  QList<TVeskPDFDocument::Hit> lines = pdf.Search(QStringLiteral("Bracing panel Tie Down fasteners not defined"));
  lines += pdf.Search(QStringLiteral("Rated capacity"));
  lines += pdf.Search(QStringLiteral("Brace Type Sheet"));
  ASSERT_EQ(lines.size(), 15) << "three lines for each of the five braces";
  for (const TVeskPDFDocument::Hit& line : lines) {
    EXPECT_LT(line.Rect.bottom(), footerTop(line.Page)) << "page " << line.Page + 1;
    // A brace's lines are on the page of its wall's heading.
    EXPECT_TRUE(pageOfWall.contains(line.Page));
  }
  const QList<TVeskPDFDocument::Hit> wall3 = pdf.Search(QStringLiteral("from 4"));
  ASSERT_EQ(wall3.size(), 2) << "wall 3's two braces measure from its point 4";
  EXPECT_EQ(wall3[1].Page, pageOfWall[2]) << "the second brace stays with its wall";
  EXPECT_GT(pageOfWall[2], pageOfWall[1]) << "wall 3 does not fit under walls 1 and 2";
}

}  // namespace

namespace {

// The framing-plan window prints its plane layouts as the bracing window
// does: the Print menu holds them before "Print options", and no floor
// bracing layout or wall details; the current plane goes to PDF and to DXF.
TEST_F(BracingPrintingTest, TheFramingPlanWindowPrintsItsPlaneLayouts) {
  Settings()->SetLastFileData(folder.path() + QStringLiteral("/"), QStringLiteral("J1001"));
  VeskModuleUndoController().Clear();
  TFormVeskDraftMain w;
  w.CrashJobDir = work;
  Hand(w);
  w.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(module_test::WaitShownAndCalculated(w));
  QStringList entries;
  for (QAction* a : w.menuPrint->actions())
    if (!a->isSeparator()) entries << a->text();
  ASSERT_GE(entries.size(), 3);
  EXPECT_EQ(entries.mid(0, 2), (QStringList{"All plane layout", "Current plane layout"}));
  EXPECT_EQ(entries.last(), QStringLiteral("Print options"));
  EXPECT_FALSE(entries.join(u'|').contains(QStringLiteral("floor"))) << entries.join(u'|').toStdString();
  emit w.menuPrint->aboutToShow();
  ASSERT_TRUE(w.printMenu(80));
  EXPECT_TRUE(w.printMenu(80)->menuAction()->isEnabled()) << "the plan has its floor's plane";
  const QString pdf = folder.filePath(QStringLiteral("plane.pdf"));
  {
    const PdfFileDialogReplacement dialog(pdf);
    QAction* toPdf = w.findChild<QAction*>(QStringLiteral("ActionPrintCurrentPlaneLayoutToPDF"));
    ASSERT_TRUE(toPdf);
    toPdf->trigger();
  }
  TVeskPDFDocument document;
  ASSERT_TRUE(document.LoadFromFile(pdf)) << Messages().join(u'\n').toStdString();
  EXPECT_EQ(document.pageCount(), 1);
  EXPECT_FALSE(document.Search(QStringLiteral("Plane Layout:")).isEmpty());
  QAction* dxf = w.toCadMenu(80)->actions().value(0);
  ASSERT_TRUE(dxf && dxf->isEnabled());
  dxf->trigger();
  const QStringList written = QDir(folder.path()).entryList({QStringLiteral("J1001_DRAFT_*.dxf")});
  EXPECT_EQ(written.size(), 1) << Messages().join(u'\n').toStdString();
  w.CloseDown = true;
}

// The texts of a DXF file: each text and its height.
struct DxfTexts : DL_CreationAdapter {
  QList<QPair<QString, double>> texts;
  void addText(const DL_TextData& d) override { texts.append({QString::fromStdString(d.text), d.height}); }
};

// A floor written as CAD from the window without a printer: its texts are
// scaled to the plan as on an A4 page, so a plan twice the size carries
// texts twice as tall, and the title of the 6 m plan stands at a share of
// it a reader sees.
TEST_F(BracingPrintingTest, AFloorWrittenAsCADCarriesTextsScaledToItsPlan) {
  Settings()->SetLastFileData(folder.path() + QStringLiteral("/"), QStringLiteral("J1001"));
  VeskBracingFloorDataClass* first = plan->CreateAndAddFloorData();
  first->setName(QStringLiteral("First"));
  first->setFloorLevel(2700);
  plan->UpdateDrawingPlaneList();
  plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 2700, 0}, {12000, 2700, 0}), nullptr);
  plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 2700, -8000}, {12000, 2700, -8000}), nullptr);
  plan->FixUp();
  TFormVeskBracingMain& w = Window();
  auto titleHeight = [&](VeskBracingFloorDataClass* floor, const QString& file) {
    plan->setCurrentFloorData(floor);
    w.SaveCADFileAs(51);  // current floor layout, DXF
    const QString path = folder.filePath(file);
    EXPECT_TRUE(QFileInfo::exists(path)) << Messages().join(u'\n').toStdString();
    DxfTexts dxf;
    DL_Dxf reader;
    EXPECT_TRUE(reader.in(QFile::encodeName(path).toStdString(), &dxf));
    for (const auto& [text, height] : dxf.texts)
      if (text.contains(QStringLiteral("bracing plan"))) return height;
    ADD_FAILURE() << "no title in " << path.toStdString();
    return 0.0;
  };
  const double lower = titleHeight(ground, QStringLiteral("J1001_BRACING_Ground.dxf"));
  const double upper = titleHeight(first, QStringLiteral("J1001_BRACING_First.dxf"));
  ASSERT_GT(lower, 0);
  EXPECT_TRUE(std::isfinite(upper));
  // The extents 6000 and 12000 mm: 6000 x 25.4 / 297 = 513 and 1026 pixels
  // an inch, twice the text for twice the plan.
  EXPECT_NEAR(upper / lower, 2.0, 0.05);
  // On A4 a text of the system's CAD font is some millimetres tall: over the
  // 297 mm page height it is between 0.5 % and 5 % of the 6 m extent.
  EXPECT_GT(lower, 6000 * 0.005);
  EXPECT_LT(lower, 6000 * 0.05);
}

}  // namespace
