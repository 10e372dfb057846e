// Front pages printed through the printer: a page alone as a job of its own,
// its paper written into a device mode and the settings, the library's
// border forms framing a printed beam report, and the standard forms that
// print on their own printer or into a PDF file of their own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "CompExampleJob.h"
#include "CompReportDrawers.h"
#include "DefaultFrontLibrary.h"
#include "ReportsTestSupport.h"
#include "VeskCompModel.h"
#include "VeskJob.h"
#include "VeskJobModules.h"
#include "VeskModel.h"
#include "VeskPDFDocument.h"
#include "VeskPrinterSettings.h"
#include "VeskReportPage.h"
#include "VeskSystemDataCollection.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvFormPageSource.h"
#include "ZuviVeduvFormReportDrawers.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageData.h"
#include "VeskPageBorder.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvPageRectangle.h"
#include "ZuviVeduvPagePrinter.h"
#include "ZuviVeduvPageText.h"
#include "ZuviVeduvRegistration.h"

using namespace reports_test;

namespace {

// A job model with a front model whose library starts empty.
class FrontJob : public ReportRunFixture {
 public:
  FrontJob() {
    RegisterFrontPagesClasses();
    jobModel = std::make_unique<VeskModelClass>(nullptr);
    auto model = std::make_unique<ZuviVeduvModelClass>(jobModel.get());
    front = model.get();
    jobModel->setModuleModel(jm_Front, std::move(model));
    front->LoadCommonCollections(front, QString(), false, &settings, nullptr);
    job.setRefNo(QStringLiteral("J123"));
  }
  ZuviVeduvPageCollectionClass& library() const { return *front->commonDataCollection(); }
  // Both passes over the job with its forms, as the print window runs them.
  bool PrintJobForms() {
    TReportRun run = NewRun();
    run.model = jobModel.get();
    run.job = &job;
    ZuviVeduvFormPageSource source(jobModel.get(), &settings, fake.printer.get());
    run.forms = &source;
    return PrintReportPasses(screen, run, false, table);
  }
  // A page of the library with one text line at the margin corner.
  ZuviVeduvPageClass* AddPage(const QString& name, const QString& text) {
    ZuviVeduvPageClass* page = library().CreateAndAddPage();
    page->setName(name);
    page->FixUp();
    auto item = ZuviVeduvPageTextClass::CreateFormItem(page->pageData()->activeLayer());
    item->SetText({text});
    page->pageData()->activeLayer()->AddChild(std::move(item));
    return page;
  }

  std::unique_ptr<VeskModelClass> jobModel;
  ZuviVeduvModelClass* front = nullptr;
  VeskJobClass job{nullptr};
};

class FrontPagePrinting : public ::testing::Test, public FrontJob {};

}  // namespace

// A page alone: its own job on its paper and orientation, the variables
// filled from the job, and the screen geometry back afterwards.
TEST_F(FrontPagePrinting, APagePrintsAloneOnItsPaperWithItsVariablesFilled) {
  struct Case {
    bool portrait;
    QSizeF paperMM;
  } cases[] = {{true, {210, 297}}, {false, {297, 210}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.portrait ? "portrait" : "landscape");
    ZuviVeduvPageClass* page = AddPage(QStringLiteral("Cover"), QStringLiteral("Ref: $(ReferenceNumber)"));
    page->pageData()->setPagePortrait(c.portrait);
    front->UpdateRootVarData(&settings, &job);
    page->setRootVariable(front->rootVariable());
    page->FixUp();
    const int keptIndex = fake.printer->PrinterIndex();
    ZuviVeduvPagePrinter(*page).Print(*fake.printer);
    EXPECT_FALSE(fake.printer->Printing());
    EXPECT_EQ(fake.printer->PrinterIndex(), keptIndex);
    EXPECT_TRUE(page->pageData()->pageData.PrintToScreen) << "the page is back on the screen";
    const PdfPages pdf = ReadPdf(PdfPath());
    ASSERT_EQ(pdf.texts.size(), 1);
    EXPECT_EQ(pdf.sizesMM[0], c.paperMM);
    // The form's text box wraps the line.
    EXPECT_TRUE(pdf.texts[0].simplified().contains(QStringLiteral("Ref: J123"))) << pdf.texts[0].toStdString();
    library().RemovePage(page);
  }
  // A job already running is refused and left running.
  ZuviVeduvPageClass* page = AddPage(QStringLiteral("Late"), QString());
  fake.printer->BeginDoc();
  EXPECT_THROW(ZuviVeduvPagePrinter(*page).Print(*fake.printer), EPrinter);
  EXPECT_TRUE(fake.printer->Printing());
  fake.printer->EndDoc();
}

// The page's paper into the job's device mode and the settings: a paper of
// the settings' printer entry, else A4; "default printer" in any case looks
// under the current printer's name.
TEST_F(FrontPagePrinting, APageWritesItsPaperIntoTheDeviceModeAndSettings) {
  VeskSystemDataCollectionClass collection(nullptr);
  VeskSystemDataClass* sd = collection.CreateAndAddSystemData();
  for (const QString& name : {QStringLiteral("Plotter"), QString::fromLatin1(PDFFileDeviceName)}) {
    VeskPrinterClass* entry = collection.CreateAndAddPrinter();
    entry->setName(name);
    VeskPaperSizeClass* a3 = entry->CreateAndAddPaperSize();
    a3->setName(QStringLiteral("A3"));
    a3->setPageWidth(2970);
    a3->setPageHeight(4200);
  }
  fake.system->printers.append({QStringLiteral("Plotter")});
  ZuviVeduvPageClass* page = AddPage(QStringLiteral("Plan"), QString());
  struct Case {
    QString printer, paper;
    bool portrait;
    int width, height;  // tenths of a millimetre
  } cases[] = {
      {QStringLiteral("Plotter"), QStringLiteral("A3"), false, 2970, 4200},
      {QStringLiteral("Plotter"), QStringLiteral("B0"), true, 2100, 2970},   // no such paper: A4
      {QStringLiteral("Nowhere"), QStringLiteral("A3"), true, 2100, 2970},   // no such printer: A4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.printer + u' ' + c.paper).toStdString());
    page->pageData()->setPrinterName(c.printer);
    page->pageData()->setPaperSize(c.paper);
    page->pageData()->setPagePortrait(c.portrait);
    TDevMode mode;
    ZuviVeduvPagePrinter(*page).SetPrinterPaperProperties(*fake.printer, *sd, mode);
    EXPECT_EQ(mode.orientation, c.portrait ? TDevMode::Portrait : TDevMode::Landscape);
    EXPECT_EQ(mode.paperSize, TDevMode::PaperUser);
    EXPECT_EQ(mode.paperWidth, c.width);
    EXPECT_EQ(mode.paperLength, c.height);
    EXPECT_EQ(sd->systemData.PrinterPageWidth, c.width / 10);
    EXPECT_EQ(sd->systemData.PrinterPageHeight, c.height / 10);
    EXPECT_EQ(sd->systemData.PrintPortrait, c.portrait);
  }
  // The suite's PDF file is the current printer: "default printer" finds its entry.
  page->pageData()->setPrinterName(QStringLiteral("default printer"));
  page->pageData()->setPaperSize(QStringLiteral("A3"));
  TDevMode mode;
  ZuviVeduvPagePrinter(*page).SetPrinterPaperProperties(*fake.printer, *sd, mode);
  EXPECT_EQ(mode.paperLength, 4200) << GetCurrentPrinterName(*fake.printer).toStdString();
}

// Selecting the page's printer gives it the page's paper; a printer name
// that no printer has ("Default Printer") selects the default.
TEST_F(FrontPagePrinting, SelectingThePagesPrinterGivesItThePagesPaper) {
  fake.system->printers.append({QStringLiteral("Office")});
  fake.system->printers.append({QStringLiteral("Plotter")});
  fake.system->defaultName = QStringLiteral("Office");
  ZuviVeduvPageClass* page = AddPage(QStringLiteral("Plan"), QString());
  page->pageData()->setPrinterName(QStringLiteral("plotter"));
  page->pageData()->setPrinterPageWidth(2970);
  page->pageData()->setPrinterPageHeight(4200);
  page->pageData()->setPagePortrait(false);
  ZuviVeduvPagePrinter(*page).SetPrinterAsSelected(*fake.printer);
  EXPECT_EQ(fake.printer->PrinterIndex(), 1);
  ASSERT_TRUE(fake.printer->devMode());
  EXPECT_EQ(fake.printer->devMode()->paperSize, TDevMode::PaperUser);
  EXPECT_EQ(fake.printer->devMode()->paperWidth, 2970);
  EXPECT_EQ(fake.printer->devMode()->paperLength, 4200);
  EXPECT_EQ(fake.printer->devMode()->orientation, TDevMode::Landscape);
  page->pageData()->setPrinterName(QStringLiteral("Default Printer"));
  ZuviVeduvPagePrinter(*page).SetPrinterAsSelected(*fake.printer);
  EXPECT_EQ(fake.printer->PrinterIndex(), 0);
}

// The forms of a job come from its front model: the library's border pages
// by size, standard forms by name, and a module's own forms by report type.
TEST_F(FrontPagePrinting, TheJobsFormsComeFromItsFrontModelAndModules) {
  ZuviVeduvPageClass* border = AddPage(QStringLiteral("Border"), QString());
  border->pageData()->setApplyAsBorder(true);
  border->pageData()->setUseAsBorder(true);
  ZuviVeduvFormPageSource source(jobModel.get(), &settings, fake.printer.get());
  IVeskFormPageCollection* lib = source.FrontLibrary();
  ASSERT_TRUE(lib);
  EXPECT_EQ(lib->numberOfFormPages(), 1);
  // Within 5 mm of A4 (strictly less), portrait only.
  EXPECT_TRUE(lib->GetPageBySize(300, 213, true, 5));
  EXPECT_FALSE(lib->GetPageBySize(302, 210, true, 5));
  EXPECT_FALSE(lib->GetPageBySize(297, 210, false, 5));
  EXPECT_EQ(lib->GetPageByName(QStringLiteral("border")), lib->GetFormPage(1));
  EXPECT_TRUE(HasBorderPage(lib, true));
  EXPECT_FALSE(HasBorderPage(lib, false));
  EXPECT_EQ(lib->GetFormPage(1)->pageHeight(), 297);
  // No beam/column model in the job: its forms are none; report types of no
  // module are the library's.
  EXPECT_EQ(source.ModuleForms(rt_CompCalculation), nullptr);
  EXPECT_EQ(source.ModuleForms(rt_STD), lib);
  EXPECT_EQ(FormsModuleOfReportType(rt_FootCalculation), jm_Foot);
  EXPECT_EQ(FormsModuleOfReportType(rt_BracingFloorLayout), jm_Bracing);
  EXPECT_EQ(FormsModuleOfReportType(rt_WindCalculation), jm_Wind);
}

// The whole-job print's "Forms" rows: "Standard forms" prints the job's
// front pages (the library's forms its front model includes, marked as the
// print window marks them), "Extra forms" a module's own forms marked to
// print; a form neither included nor marked prints nowhere. Both sides
// printed: each form starts on a front page.
TEST_F(FrontPagePrinting, TheFormsRowsPrintTheJobsFrontPagesAndTheModulesExtraForms) {
  front->setCertifiedBy(QStringLiteral("J Smith"));
  ZuviVeduvPageClass* certificate = AddPage(QStringLiteral("Certificate"), QStringLiteral("Certified by $(CertifiedBy.Name)"));
  AddPage(QStringLiteral("Draft"), QStringLiteral("Not for construction"));
  certificate->setInclude(true);
  front->UpdateSaveSTDForm(certificate);
  auto comp = std::make_unique<VeskCompModelClass>(jobModel.get());
  auto* extras = dynamic_cast<ZuviVeduvPageCollectionClass*>(comp->pageCollection());
  ASSERT_TRUE(extras);
  for (const char* name : {"Site notes", "Old sketch"}) {
    ZuviVeduvPageClass* page = extras->CreateAndAddPage();
    page->setName(QLatin1String(name));
    page->FixUp();
    auto item = ZuviVeduvPageTextClass::CreateFormItem(page->pageData()->activeLayer());
    item->SetText({QString::fromLatin1(name) + QStringLiteral(" for $(ReferenceNumber)")});
    page->pageData()->activeLayer()->AddChild(std::move(item));
  }
  extras->GetPage(1)->setCurrPrintToComps(true);
  jobModel->setModuleModel(jm_Comp, std::move(comp));
  front->UpdateCurrentPrintingProperties();
  AddItem(rt_STD, rt_STDExtra, QStringLiteral("Extra forms"));
  AddItem(rt_STD, rt_STDStandard, QStringLiteral("Standard forms"));
  RegisterFrontReportDrawers(table);
  // The suite's own table has them too.
  EXPECT_TRUE(ReportDispatchTable().IsActive(rt_STDStandard));
  EXPECT_TRUE(ReportDispatchTable().IsActive(rt_STDExtra));
  struct Case {
    bool bothSides;
    QStringList pages;  // what each printed page says
  } cases[] = {{false, {QStringLiteral("Site notes for J123"), QStringLiteral("Certified by J Smith")}},
               {true,
                {QStringLiteral("Site notes for J123"), QStringLiteral("Intentionally blank"),
                 QStringLiteral("Certified by J Smith")}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bothSides ? "both sides" : "one side");
    settings.systemData.PrintDuplex = c.bothSides;
    ASSERT_TRUE(PrintJobForms());
    const PdfPages pdf = ReadPdf(PdfPath());
    ASSERT_EQ(pdf.texts.size(), c.pages.size()) << pdf.texts.join(u'|').toStdString();
    for (int i = 0; i < c.pages.size(); ++i)
      EXPECT_TRUE(pdf.texts[i].simplified().contains(c.pages[i])) << i << ": " << pdf.texts[i].toStdString();
    for (const QString& text : pdf.texts) {
      EXPECT_FALSE(text.contains(QStringLiteral("Not for construction")));
      EXPECT_FALSE(text.contains(QStringLiteral("Old sketch")));
    }
  }
}

// A page's drawing prints as its lines and texts (a dimension's text is
// text in the PDF, not the pixels of a picture); a drawing that cannot be
// drawn prints as the empty box, and the print's closing message names the
// page and why.
TEST_F(FrontPagePrinting, APagesDrawingPrintsAsItselfAndOneThatCannotBeDrawnIsNamedWhenThePrintCloses) {
  const QString plan = dir.filePath(QStringLiteral("plan.dxf"));
  {
    QFile f(plan);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n4000\n21\n0\n"
            "0\nTEXT\n8\n0\n10\n1500\n20\n100\n40\n250\n1\n4000\n0\nENDSEC\n0\nEOF\n");
  }
  const QString hostile =
      QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../fuzz/corpus_cad/text-240-letters-met-1999000-times.dxf"));
  const auto withDrawing = [&](const QString& name, const QString& file) {
    ZuviVeduvPageClass* page = AddPage(name, name + QStringLiteral(" page"));
    auto item = std::make_unique<ZuviVeduvPageCADImageClass>(page->pageData()->activeLayer());
    item->setFileName(file);
    item->SetBounds(50, 200, 400, 100);
    page->pageData()->activeLayer()->AddChild(std::move(item));
    page->setInclude(true);
    front->UpdateSaveSTDForm(page);
  };
  withDrawing(QStringLiteral("Elevation"), plan);
  withDrawing(QStringLiteral("Site"), hostile);
  front->UpdateCurrentPrintingProperties();
  AddItem(rt_STD, rt_STDStandard, QStringLiteral("Standard forms"));
  RegisterFrontReportDrawers(table);
  TReportRun run = NewRun();
  run.model = jobModel.get();
  run.job = &job;
  ZuviVeduvFormPageSource source(jobModel.get(), &settings, fake.printer.get());
  run.forms = &source;
  messages.clear();
  EXPECT_FALSE(PrintReportPasses(screen, run, false, table)) << "not all printed";
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_EQ(pdf.texts.size(), 2) << pdf.texts.join(u'|').toStdString();
  EXPECT_TRUE(pdf.texts[0].contains(QStringLiteral("4000"))) << pdf.texts[0].toStdString();
  ASSERT_EQ(messages.dialogs().size(), 1);
  const QString closing = messages.dialogs().front();
  // What printed, then the picture in its place, named with why.
  EXPECT_TRUE(closing.startsWith(QStringLiteral("The report is printed: 2 pages to \"%1\".\r\nPrinted:\r\n"
                                                "App - Standard forms: 2 pages\r\n")
                                     .arg(PdfPath())))
      << closing.toStdString();
  EXPECT_TRUE(closing.contains(QStringLiteral("These pictures of its pages could not be drawn and are printed as empty "
                                              "boxes:\r\nSite: The drawing file \"%1\" cannot be read: its blocks and "
                                              "viewports would draw more than 4000000")
                                   .arg(hostile)))
      << closing.toStdString();
  EXPECT_FALSE(closing.contains(QStringLiteral("Elevation")));
}

// A preview on screen: the border form is scaled to fill the page
// rectangle, and the page keeps its own screen resolution afterwards.
// Working area 185 x 287 mm (A4 less 20 + 5 and 5 + 5), 288 on screen: the
// form's resolution is 96 x (420 x 25.4 / 96) / 186 = 57.35, rounded 57 dpi,
// and 96 x (594 x 25.4 / 96) / 289 = 52.2, rounded 52 dpi. The form's
// diagonal (0, 0)-(524, 814) pt, 0.9 of the way along and 1 pt in, lies at
// (472.6 x 57 / 72, 733.6 x 52 / 72) = (374, 530) px; at 96 dpi it would lie
// off the 420 x 594 canvas.
TEST_F(FrontPagePrinting, AScreenPreviewScalesTheBorderFormToThePage) {
  ZuviVeduvPageClass* border = AddPage(QStringLiteral("Border"), QString());
  border->pageData()->setApplyAsBorder(true);
  border->pageData()->setUseAsBorder(true);
  ZuviVeduvPageLayerClass& layer = *border->pageData()->activeLayer();
  auto* line = static_cast<ZuviVeduvPageLineClass*>(layer.AddChild(new ZuviVeduvPageLineClass(&layer)));
  line->InitNewObject(TPointF{0, 0});
  line->DoMove(TPointF{524, 814}, 0, line->GetNewObjectDefaultHandle());
  auto& sd = settings.systemData;
  sd.PrintSTDFormAsBorder = true;
  sd.UseSTDFormWorkingArea = true;
  sd.PrintToPrinter = false;
  sd.PrintToDummyCanvas = false;
  sd.PrinterPageHeight = 297;
  sd.PrinterPageWidth = 210;
  QImage image(420, 594, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDotsPerMeterX(qRound(96 / 0.0254));
  image.setDotsPerMeterY(qRound(96 / 0.0254));
  TVeskCanvas canvas;
  canvas.SetDevice(&image);
  TVeskRect pageRect;
  pageRect.Create(0, 0, 420, 594);
  TVeskRect area;
  ZuviVeduvFormPageSource source(jobModel.get(), &settings, nullptr);
  DrawPageBorder(nullptr, canvas, pageRect, area, settings, &job, &source);
  canvas.Release();
  int darkest = 255;
  for (int dx = -3; dx <= 3; ++dx)
    for (int dy = -3; dy <= 3; ++dy) darkest = std::min(darkest, image.pixelColor(374 + dx, 530 + dy).lightness());
  EXPECT_LT(darkest, 160) << "the form's diagonal reaches the page's far corner";
  EXPECT_EQ(border->pageData()->screenDpi().X, 96);
  EXPECT_EQ(border->pageData()->screenDpi().Y, 96);
}

namespace {

// The example job with a front model beside its beams.
class BorderedBeamReport : public ::testing::Test, public FrontJob {
 protected:
  void SetUp() override {
    RegisterCompReportDrawers(table);
    OpenExampleBeams(*jobModel, dir.path(), settings);
    settings.systemData.PrintingJobSummary = true;
  }
};

}  // namespace

// A library border page with "$(PageNumber)" frames every page of a beam
// report printed to PDF; each page reads its own number, and the report's
// text lies inside the form's working area.
TEST_F(BorderedBeamReport, ABeamReportPrintsInsideTheLibrarysBorderWithEachPagesNumber) {
  ZuviVeduvPageClass* border = AddPage(QStringLiteral("Company border"), QStringLiteral("Sheet $(PageNumber)"));
  border->pageData()->setApplyAsBorder(true);
  border->pageData()->setUseAsBorder(true);
  settings.systemData.PrintSTDFormAsBorder = true;
  settings.systemData.UseSTDFormWorkingArea = true;
  AddItem(rt_Comp, rt_CompCriticalCalculation, ReportTypeName(rt_CompCriticalCalculation));
  ZuviVeduvFormPageSource source(jobModel.get(), &settings, fake.printer.get());
  TReportRun run = NewRun();
  run.model = jobModel.get();
  run.job = &job;
  run.forms = &source;
  PrintReportPasses(screen, run, false, table);
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_EQ(pdf.texts.size(), 3) << "one page a beam";
  std::unique_ptr<Poppler::Document> numbered = Poppler::Document::load(PdfPath());
  ASSERT_TRUE(numbered);
  for (int i = 0; i < pdf.texts.size(); ++i) {
    SCOPED_TRACE(i + 1);
    // Beam/column pages are numbered "C1", "C2", ...: the word the form
    // writes after "Sheet" (a calculated page's header line may stand
    // between them in the page's text).
    QString number;
    const auto words = numbered->page(i)->textList();
    for (size_t w = 0; w + 1 < words.size(); ++w)
      if (words[w]->text() == QStringLiteral("Sheet")) number = words[w + 1]->text();
    EXPECT_EQ(number, QStringLiteral("C%1").arg(i + 1)) << pdf.texts[i].toStdString();
    EXPECT_TRUE(pdf.texts[i].contains(QStringLiteral("Mark : B"))) << pdf.texts[i].toStdString();
    EXPECT_EQ(pdf.sizesMM[i], QSizeF(210, 297));
  }
  // The form's margin corner is the printable rectangle's: the system's left
  // margin, 20 mm x 72 / 25.4 = 56.7 pt (no printer offset on a PDF page);
  // its text starts there and the report's lines do not start left of it.
  const double left = settings.systemData.LeftMargin * 72 / 25.4;
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
  ASSERT_TRUE(doc);
  double sheetX = -1, markX = -1;
  for (const auto& box : doc->page(0)->textList()) {
    if (box->text() == QStringLiteral("Sheet")) sheetX = box->boundingBox().left();
    if (box->text() == QStringLiteral("Mark")) markX = box->boundingBox().left();
  }
  EXPECT_NEAR(sheetX, left, 6) << "left margin " << settings.systemData.LeftMargin << " mm";
  EXPECT_GE(markX, left - 0.5);
}

namespace {

// The pages of a PDF file as the PDF module reads them, each on one line;
// none when there is no such file.
QStringList PageTexts(const QString& file) {
  QStringList texts;
  TVeskPDFDocument pdf;
  if (!QFile::exists(file) || !pdf.LoadFromFile(file)) return texts;
  for (int i = 0; i < pdf.pageCount(); ++i) texts << pdf.PageText(i).simplified();
  return texts;
}

// Print queues that each print into a PDF file of their name, in the folder.
class QueuesIntoFiles : public FakePrintSystem {
 public:
  QString folder;
  std::unique_ptr<TPrintDevice> QueueDevice(const QString& name, const QString&) const override {
    return FakePrintSystem::QueueDevice(name, folder + u'/' + name + QStringLiteral(".pdf"));
  }
};

// The job's front pages: "Certificate" printed in the report, "Design
// statement" marked "Print to new PDF" and "Site plan" marked "Print as
// assigned" on the plotter's A3; the settings know the printers "Office"
// (A4) and "Plotter" (A4, A3).
class RoutedForms : public ::testing::Test, public FrontJob {
 protected:
  void SetUp() override {
    settings.setParent(&collection);
    for (const char* name : {"Office", "Plotter"}) {
      VeskPrinterClass* entry = collection.CreateAndAddPrinter();
      entry->setName(QLatin1String(name));
      for (const auto& [paper, width, height] : {std::tuple{"A4", 2100, 2970}, std::tuple{"A3", 2970, 4200}}) {
        if (QLatin1String(name) == QLatin1String("Office") && QLatin1String(paper) == QLatin1String("A3")) continue;
        VeskPaperSizeClass* size = entry->CreateAndAddPaperSize();
        size->setName(QLatin1String(paper));
        size->setPageWidth(width);
        size->setPageHeight(height);
      }
    }
    job.setName(QStringLiteral("House"));
    certificate = AddPage(QStringLiteral("Certificate"), QStringLiteral("Certificate for $(ReferenceNumber)"));
    statement = AddPage(QStringLiteral("Design statement"), QStringLiteral("Statement page $(PageNumber)"));
    statement->setPrintToNewPDF(true);
    plan = AddPage(QStringLiteral("Site plan"), QStringLiteral("Site plan of $(ReferenceNumber)"));
    plan->setPrintAsAssigned(true);
    plan->pageData()->setPrinterName(QStringLiteral("Plotter"));
    plan->pageData()->setPaperSize(QStringLiteral("A3"));
    plan->pageData()->setPrinterPageWidth(2970);
    plan->pageData()->setPrinterPageHeight(4200);
    AddItem(rt_STD, rt_STDStandard, QStringLiteral("Standard forms"));
    RegisterFrontReportDrawers(table);
  }
  void TearDown() override { settings.setParent(nullptr); }
  // The forms the job's front model includes, as the print window marks them.
  void Include(const QList<ZuviVeduvPageClass*>& pages) {
    for (ZuviVeduvPageClass* page : pages) {
      page->setInclude(true);
      front->UpdateSaveSTDForm(page);
    }
    front->UpdateCurrentPrintingProperties();
  }
  TReportRun Run(TPrinter& printer) {
    TReportRun run = NewRun();
    run.printer = &printer;
    run.model = jobModel.get();
    run.job = &job;
    run.forms = nullptr;
    return run;
  }

  VeskSystemDataCollectionClass collection{nullptr};
  ZuviVeduvPageClass* certificate = nullptr;
  ZuviVeduvPageClass* statement = nullptr;
  ZuviVeduvPageClass* plan = nullptr;
};

}  // namespace

// To the suite's PDF file: the form marked "Print to new PDF" goes into a
// file of its own, named by the user from a proposal of its name and
// numbered as a document of its own; the form marked "Print as assigned"
// prints in the report. With only the form of its own file to print no
// main report is begun, nor asked for.
TEST_F(RoutedForms, ToThePdfPrinterAFormMarkedForANewPdfGetsAFileOfItsOwn) {
  settings.setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  fake.printer->SetPDFFileName(QString());
  struct Case {
    const char* name;
    bool onlyTheStatement;
    QStringList asked;      // the dialog's captions, in order
    QStringList mainPages;  // of "House.pdf"
  } cases[] = {
      {"every form",
       false,
       {QStringLiteral("Save Main report to PDF file."), QStringLiteral("Save STD form (Design statement) to new PDF file.")},
       {QStringLiteral("Certificate for J123"), QStringLiteral("Site plan of J123")}},
      {"only the statement", true, {QStringLiteral("Save STD form (Design statement) to new PDF file.")}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (ZuviVeduvPageClass* page : {certificate, statement, plan}) {
      page->setInclude(false);
      front->UpdateSaveSTDForm(page);
      page->setCurrPrintToComps(false);
    }
    Include(c.onlyTheStatement ? QList<ZuviVeduvPageClass*>{statement}
                               : QList<ZuviVeduvPageClass*>{certificate, statement, plan});
    for (const char* file : {"House.pdf", "Design statement.pdf"}) QFile::remove(dir.filePath(QLatin1String(file)));
    QStringList asked, proposed;
    TReportRun run = Run(*fake.printer);
    run.chooseFile = [&](const QString& caption, const QString& name) {
      asked << caption;
      proposed << name;
      return dir.filePath(name);
    };
    EXPECT_TRUE(PrintReportPasses(screen, run, false, table));
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(proposed.value(proposed.size() - 1), QStringLiteral("Design statement.pdf"));
    EXPECT_EQ(PageTexts(dir.filePath(QStringLiteral("House.pdf"))), c.mainPages);
    const QStringList own = PageTexts(dir.filePath(QStringLiteral("Design statement.pdf")));
    ASSERT_EQ(own.size(), 1);
    EXPECT_TRUE(own[0].contains(QStringLiteral("Statement page 1"))) << own[0].toStdString();
  }
  // Passing the form's dialog over prints the rest, and the print closes
  // naming the form left out.
  QFile::remove(dir.filePath(QStringLiteral("Design statement.pdf")));
  TReportRun run = Run(*fake.printer);
  run.chooseFile = [&](const QString& caption, const QString& name) {
    return caption.startsWith(QStringLiteral("Save Main")) ? dir.filePath(name) : QString();
  };
  messages.clear();
  EXPECT_FALSE(PrintReportPasses(screen, run, false, table)) << "not all printed";
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Design statement.pdf"))));
  EXPECT_EQ(PageTexts(dir.filePath(QStringLiteral("House.pdf"))), cases[1].mainPages);
  ASSERT_EQ(messages.dialogs().size(), 1);
  EXPECT_EQ(messages.dialogs().front(),
            QStringLiteral("Nothing was printed.\r\nLeft out:\r\nStandard form \"Design statement\": no PDF file was chosen."));
}

// Without a file dialog each form's file is named after it in the folder
// of the report: a name that would climb out of it or take the report's
// own file names a file of its own there.
TEST_F(RoutedForms, AFormsOwnPdfFileStaysInTheReportsFolderUnderANameOfItsOwn) {
  statement->setName(QStringLiteral("../../escape"));
  plan->setPrintAsAssigned(false);
  plan->setPrintToNewPDF(true);
  plan->setName(QStringLiteral("report"));
  Include({certificate, statement, plan});
  EXPECT_TRUE(PrintReportPasses(screen, Run(*fake.printer), false, table));
  EXPECT_EQ(PageTexts(PdfPath()), QStringList{QStringLiteral("Certificate for J123")});
  EXPECT_EQ(PageTexts(dir.filePath(QStringLiteral(".._.._escape.pdf"))).size(), 1);
  EXPECT_EQ(PageTexts(dir.filePath(QStringLiteral("report (2).pdf"))), QStringList{QStringLiteral("Site plan of J123")});
  const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
  EXPECT_EQ(files.size(), 3) << files.join(u'|').toStdString();
  // Nothing of the name reached the folders above, where other processes
  // may come and go, so only the name is looked for.
  QDir above(dir.path());
  for (int level = 1; level <= 2 && above.cdUp(); ++level)
    EXPECT_TRUE(above.entryList({QStringLiteral("*escape*")}, QDir::Files | QDir::Hidden).isEmpty()) << level;
}

// To the hard-copy printer: the form marked "Print as assigned" prints on
// its own printer and paper as a job of its own, numbered on from the
// report on an odd page; the form marked "Print to new PDF" prints in the
// report. A printer the settings do not have, one not connected or a paper
// it lacks passes the form over with the reason, and the run is not
// reported complete.
TEST_F(RoutedForms, ToTheHardCopyPrinterAFormMarkedAsAssignedPrintsOnItsOwnPrinter) {
  auto queues = std::make_unique<QueuesIntoFiles>();
  QueuesIntoFiles& system = *queues;
  system.folder = dir.path();
  system.printers = {{QStringLiteral("Office")}, {QStringLiteral("Plotter")}};
  system.defaultName = QStringLiteral("Office");
  TPrinter printer(std::move(queues));
  Include({certificate, statement, plan});
  VeskPrinterClass* plotter = collection.GetPrinterByName(QStringLiteral("Plotter"));
  struct Case {
    const char* name;
    std::function<void()> arrange;
    QString message;  // none: printed
  } cases[] = {
      {"printed", [] {}, QString()},
      {"no entry", [&] { plotter->setName(QStringLiteral("Old plotter")); },
       QStringLiteral("Standard form \"Site plan\"\r\nCannot find printer \"Plotter\".")},
      {"not connected", [&] { plotter->setIsConnected(false); },
       QStringLiteral("Standard form \"Site plan\"\r\nPrinter \"Plotter\" not connected.")},
      {"no such paper", [&] { plan->pageData()->setPaperSize(QStringLiteral("B0")); },
       QStringLiteral("Standard form \"Site plan\"\r\nSelected paper size \"B0\" is not valid.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plotter->setName(QStringLiteral("Plotter"));
    plotter->setIsConnected(true);
    plan->pageData()->setPaperSize(QStringLiteral("A3"));
    c.arrange();
    messages.clear();
    for (const char* file : {"Office.pdf", "Plotter.pdf"}) QFile::remove(dir.filePath(QLatin1String(file)));
    const bool complete = PrintReportPasses(screen, Run(printer), true, table);
    EXPECT_EQ(complete, c.message.isEmpty());
    EXPECT_EQ(PageTexts(dir.filePath(QStringLiteral("Office.pdf"))),
              (QStringList{QStringLiteral("Certificate for J123"), QStringLiteral("Statement page 2")}));
    EXPECT_EQ(GetCurrentPrinterName(printer), QStringLiteral("Office")) << "the report's printer is current again";
    if (c.message.isEmpty()) {
      EXPECT_EQ(messages.count(), 0);
      EXPECT_EQ(PageTexts(dir.filePath(QStringLiteral("Plotter.pdf"))), QStringList{QStringLiteral("Site plan of J123")});
      TVeskPDFDocument pdf;
      ASSERT_TRUE(pdf.LoadFromFile(dir.filePath(QStringLiteral("Plotter.pdf"))));
      // A3 portrait: 297 x 420 mm is 842 x 1191 pt.
      EXPECT_NEAR(pdf.PageSize(0).width(), 841.9, 1);
      EXPECT_NEAR(pdf.PageSize(0).height(), 1190.6, 1);
      // Two pages in the report: the plan is page 3.
      EXPECT_EQ(settings.systemData.CurrentPageNumber, 3);
    } else {
      // Told once, as left out, when the print closes.
      ASSERT_EQ(messages.count(), 1);
      QString leftOut = c.message;
      EXPECT_TRUE(messages.records().last().Text.endsWith(QStringLiteral("Left out:\r\n") +
                                                          leftOut.replace(QStringLiteral("\r\n"), QStringLiteral(": "))))
          << messages.records().last().Text.toStdString();
      EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Plotter.pdf"))));
    }
  }
}

// The certification form of a new database with forty documents certified:
// its list outgrows the form and goes on to a second page, in the report
// as a form of the "Standard forms" row (each page with its number) and
// printed alone alike; each row prints once, the documents used follow the
// list on the second page.
TEST_F(FrontPagePrinting, AFormWhoseListOutgrowsItPrintsOverTwoPages) {
  CreateDefaultFrontLibraryFile(dir.path() + u'/');
  front->LoadCommonCollections(front, dir.path() + u'/', false, &settings, nullptr);
  ZuviVeduvPageClass* form = library().GetPageByName(QStringLiteral("Certification"));
  ASSERT_TRUE(form);
  form->setInclude(true);
  front->UpdateSaveSTDForm(form);
  for (int i = 1; i <= 40; ++i) front->CreateAndAddDocumentCert()->setName(QStringLiteral("Drawing %1").arg(i));
  front->CreateAndAddDocumentUsed()->setName(QStringLiteral("Soil report"));
  front->UpdateCurrentPrintingProperties();
  AddItem(rt_STD, rt_STDStandard, QStringLiteral("Standard forms"));
  RegisterFrontReportDrawers(table);
  const auto expectTwoPages = [](const QStringList& pages) {
    ASSERT_EQ(pages.size(), 2);
    const QRegularExpression drawing(QStringLiteral("Drawing (\\d+)"));
    int last = 0;
    for (const QString& page : pages)
      for (QRegularExpressionMatchIterator it = drawing.globalMatch(page); it.hasNext();) {
        const int n = it.next().captured(1).toInt();
        EXPECT_EQ(n, last + 1) << "each row once, in turn";
        last = n;
      }
    EXPECT_EQ(last, 40);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("STRUCTURAL DESIGN CERTIFICATE")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Drawing 40")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Documents used to produce the certification Soil report")));
  };
  ASSERT_TRUE(PrintJobForms());
  const QStringList inReport = PageTexts(PdfPath());
  expectTwoPages(inReport);
  // In the report each page carries its number.
  for (int i = 0; i < std::min(2, int(inReport.size())); ++i)
    EXPECT_TRUE(inReport[i].contains(QStringLiteral("Page : %1").arg(i + 1))) << inReport[i].toStdString();
  front->UpdateRootVarData(&settings, &job);
  form->UpdateData(&settings, &job, front);
  form->setRootVariable(front->rootVariable());
  form->FixUp();
  ZuviVeduvPagePrinter(*form).Print(*fake.printer);
  expectTwoPages(PageTexts(PdfPath()));
}
