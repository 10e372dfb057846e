// The suite's print of a whole job made as a user makes it: a job on the job
// road over the default libraries of a database folder, a wind building, a
// roof's loads, the committed example beams, a joint, footings under a load
// of their own, under a beam's reaction and without any load yet, and a slab
// the decking tables cannot design; saved, opened again from its files, and
// printed through the print window's "Select all" to a PDF file read back.
#include <gtest/gtest.h>
#include <poppler-qt6.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "../../../footing/tests/FootingTestSoil.h"
#include "../../../reports/tests/ReportsTestSupport.h"
#include "DefaultBracingLibrary.h"
#include "DefaultConnectionLibraries.h"
#include "DefaultFrontLibrary.h"
#include "DefaultMaterialData.h"
#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuMemberLoad.h"
#include "DodeDizuModel.h"
#include "DodeDizuSoilStrataData.h"
#include "JobRoadTestSupport.h"
#include "PdfFileDialogReplacement.h"
#include "PrintJobRoadTestSupport.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskMaterialCollection.h"
#include "VeskModulePrinting.h"
#include "VeskPrintReportRules.h"
#include "VeskPrintReportsForm.h"
#include "VeskReportItemEditor.h"
#include "VeskReportSelection.h"
#include "VeskReportsRegistration.h"
#include "VeskRounding.h"
#include "WholeJobBracing.h"
#include "WholeJobJoint.h"
#include "ViviDaviBay.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviBuildingLevelData.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviTerrainData.h"
#include "WidgetTestApp.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvDocument.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvRegistration.h"

namespace {

QString Flat(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

class WholeJobPrint : public PrintJobRoadTest {
 protected:
  void SetUp() override {
    PrintJobRoadTest::SetUp();
    // The rest of a new database's libraries: the job made on it takes them.
    CreateDefaultConnectionLibraryFiles(dataBase);
    CreateDefaultBracingLibraryFile(dataBase);
    CreateDefaultFrontLibraryFile(dataBase);
    settings->systemData.PrintSummaryFirst = true;
    CreateJob(QStringLiteral("Whole job"));
    ASSERT_TRUE(road->HasJob());
    VeskModelClass& job = *road->model();
    // The concrete example beam's precast section, saved into the database.
    comp_test_job::AddExampleConcreteSection(*job.materialLibraries());
    job.SaveJobLibraries(nullptr);
    MakeMarks(job);
    ASSERT_TRUE(road->SaveJob());
    // The beams: the committed example job's beam/column file as this job's.
    QFile::remove(Job(".3NBM"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZURI_EXAMPLES_DIR "/ThreeBeams/ThreeBeams.3NBM"), Job(".3NBM")));
    MakeRoad();
    ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job"))) << Messages().join('|').toStdString();
    ASSERT_EQ(road->model()->compModel()->numberOfMembers(), 3);
    VeskHeadlessMessages().clear();
  }
  static void MakeMarks(VeskModelClass& job) {
    // W1: region A2, TC 2.5, 20 x 10 m over two storeys, flat roof.
    auto* wind = static_cast<ViviDaviMemberClass*>(job.windModel()->CreateAndAddMember(false));
    wind->setMarkName(QStringLiteral("W1"));
    wind->setRegionType(rgt_A2);
    wind->setARIStrength(500);
    wind->setARIServiceability(20);
    wind->terraindData()->setCategory(2.5);
    ViviDaviBuildingDataClass& b = *wind->buildingData();
    b.setLength(20000);
    b.setWidth(10000);
    b.GetLevelData(1)->setHeight(4000);
    for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) wind->roofData()->WallData(w)->setPitch(0);
    // R1: a tiled roof.
    auto* load = static_cast<VeskLoadModelClass*>(job.loadModel());
    VeskLoadMemberClass* roof = load->CreateAndAddLoadMember();
    roof->setMarkName(QStringLiteral("R1"));
    roof->setDescription(QStringLiteral("Tiled roof"));
    roof->setLocationType(lt_Roof);
    DeadLoadClass* tiles = roof->CreateAndAddDeadLoad();
    tiles->setDescription(QStringLiteral("Concrete tiles"));
    tiles->setMagnitude(0.53);
    AddJointK1(job);
    // Square pads 600 deep founded at 600 on 150 kPa.
    auto* foot = static_cast<DodeDizuModelClass*>(job.footModel());
    DodeDizuSoilClass* soil = footing_test::TestSoil(*foot->soilStrataData(), 150, 20, 30);
    auto pad = [&](const char* mark, double width) {
      auto* f = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
      f->setMarkName(QString::fromLatin1(mark));
      f->setFootSoil(soil);
      f->setFootingType(est_Square);
      f->setFoundingDepth(600);
      f->setFootingDepth(600);
      f->setMinBredth(width);
      return f;
    };
    // F1: 1500 square under 200 kN at 150 mm.
    DodeDizuAdditionalLoadClass* force = pad("F1", 1500)->CreateAndAddLoadCollection()->CreateAndAddAdditionalLoad();
    force->setForce(200);
    force->setUseGravityForce(true);
    force->setHOffset(150);
    // F3: 600 square under B1's first reaction.
    DodeDizuMemberLoadClass* reaction = pad("F3", 600)->CreateAndAddLoadCollection()->CreateAndAddMemberLoad();
    reaction->setMarkName(QStringLiteral("B1"));
    reaction->setReactionNumber(1);
    reaction->setUseGravityForce(true);
    // F2: 1500 square before any load is given to it.
    pad("F2", 1500);
    // S1: a slab 600 mm thick, beyond the decking tables' 540 mm.
    auto* slab = static_cast<ZudoVevezoModelClass*>(job.didudiModel());
    ZudoVevezoMemberClass* s1 = slab->CreateAndAddSlabMember();
    s1->setMarkName(QStringLiteral("S1"));
    s1->setThickness(600);
    for (VeskCommonBaseModelClass* m :
         {job.windModel(), job.loadModel(), job.connectModel(), job.footModel(), job.didudiModel()})
      for (int i = 1; i <= m->numberOfMembers(); ++i) {
        m->GetMember(i)->setPrintToComps(true);
        m->GetMember(i)->setPrintToSched(true);
      }
  }

  // The print window on the job as the suite opens it: "Select all", the
  // report of each module's "Selected" group ticked instead (none: as
  // Select all leaves it) and "Print to PDF"; OK afterwards.
  void PrintWithSelectAll(ReportTypeSet comp = rt_None, ReportTypeSet foot = rt_None) {
    SetVeskPrintReportsDialog([=, this](QWidget*, VeskObjectClass* job, VeskModelClass* model, VeskSystemDataClass* s) {
      TFormVeskPrintReports form(nullptr, fake.printer.get());
      form.InitialiseData(job, model, s);
      form.show();
      QCoreApplication::processEvents();
      form.tvItemsToPrint->setCurrentItem(form.tvItemsToPrint->topLevelItem(0));
      EXPECT_TRUE(form.btnSelectAllReports->isEnabled());
      form.btnSelectAllReports->click();
      const ReportTypeSet groups[][3] = {
          {rt_CompCalculation, rt_CompCriticalCalculation, rt_CompAllCalculation},
          {rt_FootCalculation, rt_FootCriticalCalculation, rt_FootAllCalculation}};
      for (int g = 0; g < 2; ++g)
        if (const ReportTypeSet chosen = g == 0 ? comp : foot; chosen != rt_None)
          for (ReportTypeSet t : groups[g]) s->reportSelect()->FindItemByType(t)->setSelected(t == chosen);
      form.RefreshStateIcons();
      if (inWindow) inWindow(form, *s->reportSelect());
      const PdfFileDialogReplacement dialog(pdf);
      outcome = form.PrintReports(false);
      printed = outcome.printed;
      ++windows;
      return outcome;
    });
    whole = PrintWholeJob(nullptr, *road).windowOpened;
    const reports_test::PdfPages read = reports_test::ReadPdf(pdf);
    pages = read.texts;
  }
  // The labels of the printed pages, the contents first ("C1", ...), each
  // checked to hold something besides its frame.
  QStringList PageLabels() const {
    QStringList labels;
    for (int i = 0; i < pages.size(); ++i) {
      const QRegularExpressionMatch page = QRegularExpression(QStringLiteral("Page : (\\S+)")).match(pages[i]);
      labels << (page.hasMatch() ? page.captured(1) : QString());
      QStringList body;
      for (const QString& line : pages[i].split(QLatin1Char('\n')))
        if (!line.contains(QStringLiteral("Page :")) && !line.contains(QStringLiteral("Engineer :")) &&
            !line.contains(QStringLiteral("Reference :")) && !line.contains(QStringLiteral("Job :")) &&
            !line.contains(QStringLiteral(".3VJB")) && !line.trimmed().isEmpty())
          body << line;
      EXPECT_FALSE(body.isEmpty()) << "page " << i + 1 << " is blank";
    }
    return labels;
  }
  // The contents entries in order: title and page label.
  QList<QPair<QString, QString>> ContentsEntries() const {
    QList<QPair<QString, QString>> listed;
    static const QRegularExpression line(QStringLiteral("^\\s*(.*?)\\s*\\.{3,}\\s*(C\\d+)\\s*$"));
    for (const QString& text : pages.value(PageOf(QStringLiteral("CONTENTS")) - 1).split(QLatin1Char('\n')))
      if (const QRegularExpressionMatch m = line.match(text); m.hasMatch()) listed.append({m.captured(1), m.captured(2)});
    return listed;
  }
  // The 1-based page whose text holds text (spaces left out), 0 for none.
  int PageOf(const QString& text, int from = 1) const {
    for (int i = from - 1; i < pages.size(); ++i)
      if (Flat(pages[i]).contains(Flat(text))) return i + 1;
    return 0;
  }
  struct Entry {
    const char* title;
    const char* firstPage;
  };
  // The contents list the entries in turn, each on the page its report
  // starts on, whose text shows what that first page shows.
  // The contents of the marks MakeMarks makes, in the tree's order.
  static std::vector<Entry> MarkEntries() {
    return {{"W1", "Building Mark : W1"},
            {"R1 - Tiled roof", "R1 - Tiled roof"},
            {"SCHEDULE", "Size required"},
            {"B1 - Timber lintel over the kitchen window", "Mark : B1 Timber lintel"},
            // Their designs left checks out (support crushing, concrete
            // shear): the contents say so, as their pages' headlines do.
            {"B2 - Steel beam under the first floor - not fully checked", "Mark : B2 Steel beam"},
            {"B3 - Concrete beam over the garage - not fully checked", "Mark : B3 Concrete beam"},
            {"Reaction summary", "MEMBER REACTION REPORT"},
            {"Reaction summary unfactored", "UNFACTORED MEMBER REACTION REPORT"},
            {"Reaction summary combined", "MEMBER REACTION REPORT"},
            {"Reaction summary unfactored combined", "UNFACTORED MEMBER REACTION REPORT"},
            {"SCHEDULE", "Size required"},
            {"F1", "Mark = F1"},
            {"F3", "Mark = F3"},
            {"F2 - not designed", "Footing F2 NOT designed. It has no load."},
            {"K1", "Mark: K1"},
            {"S1 - not designed", "Didudi slab S1 NOT designed."},
            // The default timber library's treatments, in the appendix.
            {"Timber treatment/s", "TIMBER TREATMENT"}};
  }
  void ExpectContents(const std::vector<Entry>& entries, const QStringList& labels) const {
    const QList<QPair<QString, QString>> listed = ContentsEntries();
    ASSERT_EQ(listed.size(), int(entries.size())) << pages.value(0).toStdString();
    // After the contents when they come first.
    int after = PageOf(QStringLiteral("CONTENTS")) == 1 ? 1 : 0, i = 0;
    for (const Entry& e : entries) {
      SCOPED_TRACE(e.title);
      EXPECT_EQ(Flat(listed[i].first), Flat(QString::fromUtf8(e.title)));
      const int page = int(labels.indexOf(listed[i].second)) + 1;
      EXPECT_EQ(PageOf(QString::fromUtf8(e.firstPage), after + 1), page) << listed[i].second.toStdString();
      after = std::max(after, page);
      ++i;
    }
  }

  QString pdf = root.path() + QStringLiteral("/job.pdf");
  // What the test does in the window once "Select all" is clicked.
  std::function<void(TFormVeskPrintReports&, VeskReportSelectClass&)> inWindow;
  QStringList pages;
  bool whole = false, printed = false;
  TReportPrintOutcome outcome;
  int windows = 0;
};

}  // namespace

// The slab S1 cannot be designed (the decking tables hold no section for
// its thickness) and the footing F2 has no load yet: every other report prints,
// each of the two prints on a page of its own as not designed and is listed
// "not designed", one message names both, and each contents entry gives
// the page its report starts on, with no blank page anywhere.
TEST_F(WholeJobPrint, ASlabThatCannotBeDesignedLeavesEveryOtherReportPrinted) {
  PrintWithSelectAll();
  EXPECT_TRUE(whole);
  EXPECT_EQ(windows, 1);
  ASSERT_GE(pages.size(), 2) << Messages().join('|').toStdString();
  // Printed, and not complete: the window tells which marks print as not
  // designed, as the closing box names them.
  EXPECT_TRUE(printed);
  EXPECT_FALSE(outcome.complete) << "a mark printed without its calculation leaves the print incomplete";
  EXPECT_EQ(outcome.notDesigned,
            (QStringList{QStringLiteral("F2: It has no load."),
                         QStringLiteral("S1: The decking tables run from 90 to 540 mm: choose a slab thickness "
                                        "between 90 and 540 mm.")}));
  ASSERT_EQ(Messages().size(), 1) << Messages().join('|').toStdString();
  // The user is told what printed, where, and what printed as not designed.
  EXPECT_EQ(Messages()[0], PrintOutcomeText(outcome));
  EXPECT_TRUE(Messages()[0].startsWith(QStringLiteral("The report is printed: %1 pages to \"%2\".").arg(outcome.pages).arg(pdf)))
      << Messages()[0].toStdString();
  EXPECT_EQ(outcome.pages, pages.size());
  EXPECT_TRUE(Messages()[0].endsWith(QStringLiteral("These marks could not be designed and are printed as not designed:"
                                                    "\r\nF2: It has no load.\r\nS1: The decking tables run "
                                                    "from 90 to 540 mm: choose a slab thickness between 90 and 540 mm.")))
      << Messages()[0].toStdString();

  // The printed pages, the contents first, numbered C1, C2, ... in turn, none
  // of them without anything but its frame.
  const QStringList labels = PageLabels();
  for (int i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i], QStringLiteral("C%1").arg(i + 1));

  // Each contents entry in turn, and what the first page of its report shows.
  ExpectContents(MarkEntries(), labels);
  // F3 stands under B1's first reaction, taken after the job was opened
  // again, each case of it: G = 2.0 and Q = 1.5 kN/m over 4.0 m, 2.0 x 4.0
  // / 2 = 4.00 and 1.5 x 4.0 / 2 = 3.00 kN, 7.00 kN under DL+BC2 (working
  // stress).
  const int f3 = PageOf(QStringLiteral("Mark = F3"));
  ASSERT_GT(f3, 0);
  for (const char* line : {"from B1 reaction 1: 1.00 x G 4.00 + 1.00 x Q 3.00 = 7.00 kN", "gives a design Load = 7.00 kN"})
    EXPECT_TRUE(Flat(pages[f3 - 1]).contains(Flat(QString::fromLatin1(line)))) << line << "\n" << pages[f3 - 1].toStdString();
  // The footing without a load is never adopted at its trial size.
  const int f2 = PageOf(QStringLiteral("Footing F2 NOT designed."));
  ASSERT_GT(f2, 0);
  EXPECT_FALSE(pages[f2 - 1].contains(QStringLiteral("ADOPT")));
  EXPECT_FALSE(pages[f2 - 1].contains(QStringLiteral("0.00 kN")));
}

// Printing writes no file: a job is written only when the user saves it.
// The job as opened, printed whole (every mark designed for the print, its
// contents listed): every file of its folder as it was, and nothing to ask
// at Exit. An edit made while the print window is open, and one made
// before a print, each leave the files as they were and Exit still asks.
TEST_F(WholeJobPrint, PrintingTheWholeJobWritesNoFile) {
  const auto folderFiles = [this] {
    QMap<QString, QByteArray> files;
    for (const QFileInfo& f : QDir(jobs).entryInfoList(QDir::Files))
      files[f.fileName()] = road_test::RoadReadBytes(f.absoluteFilePath());
    return files;
  };
  const QMap<QString, QByteArray> saved = folderFiles();
  ASSERT_TRUE(saved.contains(QStringLiteral("Job.3VJB"))) << saved.keys().join(u' ').toStdString();
  ASSERT_FALSE(road->HasChangesToSave());
  PrintWithSelectAll();
  ASSERT_EQ(windows, 1);
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_EQ(folderFiles(), saved);
  EXPECT_FALSE(road->HasChangesToSave()) << "Exit asks nothing";
  EXPECT_FALSE(road->IsModelModified()) << "nothing for Save to save";

  const auto describe = [this](const QString& text) {
    VeskMemberClass* w1 = road->model()->windModel()->GetMemberByMarkName(QStringLiteral("W1"));
    ASSERT_TRUE(w1);
    w1->setDescription(text);
  };
  for (const bool inThePrintWindow : {true, false}) {
    SCOPED_TRACE(inThePrintWindow ? "edited while the print window is open" : "edited before the print");
    const QString text = inThePrintWindow ? QStringLiteral("Farm shed") : QStringLiteral("Machinery shed");
    if (inThePrintWindow)
      inWindow = [&](TFormVeskPrintReports&, VeskReportSelectClass&) { describe(text); };
    else
      describe(text);
    PrintWithSelectAll();
    inWindow = nullptr;
    EXPECT_EQ(folderFiles(), saved);
    EXPECT_TRUE(road->HasChangesToSave()) << "Exit still asks to save the edit";
    EXPECT_EQ(road->model()->windModel()->GetMemberByMarkName(QStringLiteral("W1"))->description(), text);
  }
}

// Every printed page carries the version the suite's title gives (3.2,
// build 5250 of 22/2/18), with its two decimals and build, never the day
// this copy was compiled.
TEST_F(WholeJobPrint, EveryPageCarriesTheSuitesOneVersion) {
  PrintWithSelectAll();
  ASSERT_FALSE(pages.isEmpty());
  for (int i = 0; i < pages.size(); ++i) {
    EXPECT_TRUE(pages[i].contains(QStringLiteral("Ver . 3.20.5250, 22/2/18"))) << "page " << i + 1 << "\n"
                                                                             << pages[i].toStdString();
    EXPECT_FALSE(pages[i].contains(QStringLiteral("1.00.1"))) << "page " << i + 1;
  }
}

// Whichever report of each "Selected" group prints (the summaries two to a
// page, the critical or every combination's pages), the pages run on from
// C1 without a blank one and each mark's contents entry names the page its
// report starts on.
TEST_F(WholeJobPrint, EachSelectedReportKeepsTheContentsOnItsPages) {
  const struct {
    ReportTypeSet comp, foot;
  } choices[] = {{rt_CompCalculation, rt_FootCalculation}, {rt_CompAllCalculation, rt_FootAllCalculation}};
  for (const auto& c : choices) {
    SCOPED_TRACE(int(c.comp));
    PrintWithSelectAll(c.comp, c.foot);
    ASSERT_GE(pages.size(), 2) << Messages().join('|').toStdString();
    const QStringList labels = PageLabels();
    for (int i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i], QStringLiteral("C%1").arg(i + 1));
    int marks = 0;
    for (const auto& [title, label] : ContentsEntries()) {
      const QString mark = title.section(QLatin1Char(' '), 0, 0);
      if (!QRegularExpression(QStringLiteral("^[A-Z]\\d$")).match(mark).hasMatch()) continue;
      ++marks;
      const int page = int(labels.indexOf(label)) + 1;
      ASSERT_GE(page, 2) << label.toStdString();
      EXPECT_TRUE(QRegularExpression(QStringLiteral("\\b%1\\b").arg(mark)).match(pages[page - 1]).hasMatch())
          << mark.toStdString() << " listed on " << label.toStdString();
    }
    EXPECT_EQ(marks, 10) << "W1, R1, B1 to B3, F1 to F3, K1 and S1";
    VeskHeadlessMessages().clear();
  }
}

// W1 given two vertical bays, saved and opened again from its files: "Select
// all" ticks the wind bay report beside the calculation report, and the
// whole-job print holds W1's bay page after its calculation report, with the
// racking force at eave height the bay's end view gives, and its own
// contents entry. Every bay prints until the print window unticks it, a
// page each.
TEST_F(WholeJobPrint, AJobWithAWindBayPrintsItsBayReport) {
  auto w1 = [this] { return static_cast<ViviDaviMemberClass*>(road->model()->windModel()->GetMember(1)); };
  for (int i = 1; i <= 2; ++i) {
    ViviDaviBayClass* bay = w1()->bayCollectionV()->CreateAndAddWindBay();
    bay->setName(QStringLiteral("Frame %1").arg(i));
    bay->setDistance(5000 * i);
  }
  ASSERT_TRUE(road->SaveJob());
  MakeRoad();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job"))) << Messages().join('|').toStdString();
  ASSERT_EQ(w1()->bayCollectionV()->numberOfWindBays(), 2);
  VeskHeadlessMessages().clear();

  PrintWithSelectAll();
  ASSERT_GE(pages.size(), 2) << Messages().join('|').toStdString();
  VeskReportSelectItemClass* row = settings->reportSelect()->FindItemByType(rt_WindBayReport);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->name(), QStringLiteral("Wind bay report"));
  EXPECT_TRUE(row->activeItem() && row->selected()) << "Select all ticks it";
  const int calculation = PageOf(QStringLiteral("Building Mark : W1"));
  const int bayPage = PageOf(QStringLiteral("Wind bay : Frame 1"));
  ASSERT_GT(calculation, 0);
  ASSERT_GT(bayPage, calculation) << "after the calculation report";
  EXPECT_EQ(PageOf(QStringLiteral("Wind bay : Frame 2"), bayPage + 1), bayPage + 1) << "each bay on a page of its own";
  EXPECT_EQ(PageOf(QStringLiteral("Wind bay :"), bayPage + 2), 0) << "W1 alone has bays";
  if (const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR"); !shots.isEmpty())
    if (std::unique_ptr<Poppler::Document> d = Poppler::Document::load(pdf); d && d->numPages() >= bayPage)
      d->page(bayPage - 1)->renderToImage(100, 100).save(shots + QStringLiteral("/whole_job_wind_bay_page.png"));
  const QString page = Flat(pages[bayPage - 1]);
  EXPECT_TRUE(page.contains(Flat(QStringLiteral("WIND LOADS TO AS1170.2:2011"))));
  const double racking = w1()->bayCollectionV()->GetWindBay(1)->rackingForce();
  EXPECT_TRUE(std::isfinite(racking));
  EXPECT_GT(racking, 0) << "wind on wall A racks the end frame";
  EXPECT_TRUE(page.contains(Flat(QStringLiteral("Racking force at Eave Height is = ") +
                                 settings->forceRound()->GetString(racking))))
      << page.toStdString();
  // By hand from the page's own wall loads (limit state strength, wind on
  // wall A, over the bay's strip): the walls 4.0 m high carry 4.83 kN/m
  // windward and 3.45 kN/m leeward, half of each to the eaves:
  //   (4.83 + 3.45) x 4.0 / 2 = 16.6 kN.
  EXPECT_TRUE(page.contains(Flat(QStringLiteral("4.83 kN/m")))) << page.toStdString();
  EXPECT_TRUE(page.contains(Flat(QStringLiteral("-3.45 kN/m")))) << page.toStdString();
  EXPECT_NEAR(racking, (4.83 + 3.45) * 4.0 / 2, 0.05);
  // Its contents entry names the page it is on.
  const QStringList labels = PageLabels();
  int entries = 0;
  for (const auto& [title, label] : ContentsEntries())
    if (Flat(title) == QStringLiteral("W1")) {
      ++entries;
      if (entries == 2) EXPECT_EQ(int(labels.indexOf(label)) + 1, bayPage);
    }
  EXPECT_EQ(entries, 2) << "the calculation and the bay report";

  // The row alone: refused while no mark is chosen for the computations, and
  // while the chosen ones have no bay (W2's bay is not W1's); printable when
  // a chosen mark has one.
  VeskReportSelectClass& select = *settings->reportSelect();
  select.SelectAll(false);
  row->setSelected(true);
  auto* w2 = static_cast<ViviDaviMemberClass*>(road->model()->windModel()->CreateAndAddMember(false));
  w2->setMarkName(QStringLiteral("W2"));
  w2->bayCollectionV()->CreateAndAddWindBay()->setName(QStringLiteral("Gable"));
  const struct {
    bool w1, w2, w1Bays;
    const char* refusal;
  } rows[] = {{false, false, true, "No marks have been selected for the computations."},
              {true, false, true, nullptr},
              {false, true, true, nullptr},
              {true, false, false, "None of the marks selected for the computations has a wind bay."}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.refusal ? r.refusal : "printable");
    w1()->setCurrPrintToComps(r.w1);
    w2->setCurrPrintToComps(r.w2);
    if (!r.w1Bays) w1()->bayCollectionV()->ClearWindBays();
    EXPECT_TRUE(ReportTypeActiveForJob(rt_WindBayReport, road->model())) << "W2 has a bay";
    const QString refused = ValidateReportItemsText(select, road->model());
    if (r.refusal)
      EXPECT_EQ(refused, QStringLiteral("VIVIdavi - Wind bay report\r\n") + QLatin1String(r.refusal) +
                             (r.w1 ? QStringLiteral("\r\nPlease set the bays in the wind module, or select marks "
                                                    "with bays.")
                                   : QStringLiteral("\r\nPlease select required members marks to print the "
                                                    "computations.")));
    else
      EXPECT_EQ(refused, QString());
  }
}



// A job of every module on the new database's libraries: the marks above,
// the bracing floor "Ground" and the certification form ticked with twelve
// documents certified and six used and no computation type, saved and
// opened again from its files. With "Full tree" the bracing reports have
// their check boxes and "Select all" ticks each that can print; the wall
// stud details stay unticked, as no wall has studs, and the window says so
// when they are ticked. Every ticked report prints, each page carries its
// number and is more than its frame, and the contents list each report on
// its page: the bracing floor's, the certificate and the contents
// themselves (page 1) included.
TEST_F(WholeJobPrint, EveryModuleOfAJobPrintsEachTickedReportListedOnItsPage) {
  AddBracingFloor(*road->model());
  auto* front = dynamic_cast<ZuviVeduvModelClass*>(road->model()->frontModel());
  ASSERT_TRUE(front && front->library());
  ZuviVeduvPageClass* form = front->library()->GetPageByName(QStringLiteral("Certification"));
  ASSERT_TRUE(form);
  form->setInclude(true);
  front->UpdateSaveSTDForm(form);
  for (int i = 1; i <= 12; ++i) {
    ZuviVeduvDocumentCertClass* d = front->CreateAndAddDocumentCert();
    d->setName(QStringLiteral("Drawing %1").arg(i));
    d->setReference(QStringLiteral("S-%1").arg(i));
    d->setDateEntered(QStringLiteral("12/03/2026"));
  }
  for (int i = 1; i <= 6; ++i) {
    ZuviVeduvDocumentUsedClass* d = front->CreateAndAddDocumentUsed();
    d->setName(QStringLiteral("Report %1").arg(i));
    d->setReference(QStringLiteral("G-%1").arg(i));
  }
  ASSERT_TRUE(road->SaveJob());
  MakeRoad();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job"))) << Messages().join('|').toStdString();
  VeskHeadlessMessages().clear();

  // The contents first, and in their place after the rest.
  for (const bool contentsFirst : {true, false}) {
    SCOPED_TRACE(contentsFirst);
    settings->systemData.PrintSummaryFirst = contentsFirst;
    VeskHeadlessMessages().clear();
    QString studRefusal, floorRefusal;
    inWindow = [&](TFormVeskPrintReports& window, VeskReportSelectClass& select) {
      window.chbShowFullPrintReportsTree->setChecked(true);
      QCoreApplication::processEvents();
      int found = 0;
      for (QTreeWidgetItemIterator it(window.tvItemsToPrint); *it; ++it) {
        if (!(*it)->parent() || (*it)->parent()->text(0) != QStringLiteral("VESKbracing")) continue;
        SCOPED_TRACE((*it)->text(0).toStdString());
        ++found;
        EXPECT_TRUE((*it)->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ((*it)->checkState(0), (*it)->text(0) == QStringLiteral("Wall stud details") ? Qt::Unchecked : Qt::Checked);
      }
      EXPECT_EQ(found, 4);
      // The options of each list the floor with walls or the plane, chosen;
      // a floor unticked there is refused, ticked again it prints.
      const struct {
        const char* report;
        const char* object;
      } choices[] = {{"Bracing floor layout", "Ground"}, {"Bracing plane layout", "Floor plane 1"}};
      for (const auto& c : choices) {
        SCOPED_TRACE(c.report);
        const QList<QTreeWidgetItem*> nodes = window.tvItemsToPrint->findItems(
            QLatin1String(c.report), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(nodes.size(), 1);
        window.tvItemsToPrint->setCurrentItem(nodes[0]);
        QTreeWidget* objects = window.FrameReportItemEditor->tvItemsToPrint;
        ASSERT_EQ(objects->topLevelItemCount(), 1);
        QTreeWidgetItem* object = objects->topLevelItem(0);
        EXPECT_EQ(object->text(0).simplified(), QLatin1String(c.object));
        EXPECT_EQ(object->checkState(0), Qt::Checked);
      }
      window.tvItemsToPrint->setCurrentItem(
          window.tvItemsToPrint->findItems(QStringLiteral("Bracing floor layout"), Qt::MatchExactly | Qt::MatchRecursive)[0]);
      window.tvItemsToPrint->expandAll();
      SaveReviewShot(&window, "print_reports_bracing_floors");
      QTreeWidgetItem* ground = window.FrameReportItemEditor->tvItemsToPrint->topLevelItem(0);
      ground->setCheckState(0, Qt::Unchecked);
      floorRefusal = ValidateReportItemsText(select, road->model());
      ground->setCheckState(0, Qt::Checked);
      VeskReportSelectItemClass* studs = select.FindItemByType(rt_BracingStudDetails);
      studs->setSelected(true);
      studRefusal = ValidateReportItemsText(select, road->model());
      studs->setSelected(false);
    };
    PrintWithSelectAll();
    EXPECT_EQ(floorRefusal, QStringLiteral("VESKbracing - Bracing floor layout\r\nNo floors have been selected for "
                                           "the layout printing.\r\nPlease select all floors to print the layout."));
    EXPECT_EQ(studRefusal, QStringLiteral("VESKbracing - Wall stud details\r\nNone of the floors selected for the wall "
                                          "panel details has walls with studs.\r\nPlease set the studs of the walls in "
                                          "the bracing module, or select floors with studs."));
    ASSERT_GE(pages.size(), 2) << Messages().join('|').toStdString();
    ASSERT_EQ(Messages().size(), 1) << Messages().join('|').toStdString();
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("\r\nF2: It has no load.\r\nS1: "))) << "the only marks left";

    const QStringList labels = PageLabels();
    for (int i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i], QStringLiteral("C%1").arg(i + 1));
    // The bracing floor's reports in the tree's order, after the footings;
    // the forms last.
    std::vector<Entry> entries = MarkEntries();
    const auto joint = std::find_if(entries.begin(), entries.end(),
                                    [](const Entry& e) { return QLatin1String(e.title) == QStringLiteral("K1"); });
    entries.insert(joint, {{"Ground - bracing plan", "Ground bracing plan"},
                           {"Ground - wall panel details", "Vesk Bracing Fastener labels"},
                           {"Floor plane 1 - plane layout", "Plane Layout: Floor plane 1"}});
    entries.push_back({"Certification", "STRUCTURAL DESIGN CERTIFICATE"});
    ExpectContents(entries, labels);

    // The floor's panels by hand: two 1200 timber braces of 0.8 kN/m each
    // way, 2 x 1.2 x 0.8 = 1.92 kN against 6.3 kN N/S and 4.0 kN E/W, each
    // panel taking half: 6.3 / 2 = 3.15 kN and 4.0 / 2 = 2.00 kN.
    const int plan = PageOf(QStringLiteral("Ground bracing plan"));
    ASSERT_GT(plan, 0);
    for (const char* text : {"Applied racking force N/S = 6.30 kN", "Bracing Capacity N/S = 1.92 kN FAILED",
                             "Applied racking force E/W = 4.00 kN", "Bracing Capacity E/W = 1.92 kN FAILED"})
      EXPECT_TRUE(Flat(pages[plan - 1]).contains(Flat(QLatin1String(text)))) << text;
    for (const char* text : {"Applied = 3.15 kN", "Applied = 2.00 kN"})
      EXPECT_GT(PageOf(QLatin1String(text), plan + 1), plan) << text;

    // The certificate, the last page but for the contents in their place:
    // its number, the computations' row named with the pages 1 to its own,
    // and its lists one after the other.
    const int last = contentsFirst ? int(pages.size()) : int(pages.size()) - 1;
    EXPECT_EQ(PageOf(QStringLiteral("CONTENTS")), contentsFirst ? 1 : int(pages.size()));
    const QString certificate = Flat(pages[last - 1]);
    EXPECT_TRUE(certificate.contains(QStringLiteral("STRUCTURALDESIGNCERTIFICATE")));
    EXPECT_TRUE(certificate.contains(QStringLiteral("Page:C%1").arg(last)));
    EXPECT_TRUE(
        certificate.contains(QStringLiteral("DocumentsforcertificationStructuralcomputationsRef:R1,p1..%1").arg(last)))
        << pages[last - 1].toStdString();
    QString lists;
    for (int i = 1; i <= 12; ++i) lists += QStringLiteral("Drawing%1Ref:S-%1Date:12/03/2026").arg(i);
    lists += QStringLiteral("Documentsusedtoproducethecertification");
    for (int i = 1; i <= 6; ++i) lists += QStringLiteral("Report%1Ref:G-%1Date:").arg(i);
    lists += QStringLiteral("Certifiedby:");
    EXPECT_TRUE(certificate.contains(lists)) << pages[last - 1].toStdString();
  }
}

// The wall last selected in the bracing window, with its panel and its
// label, stays selected in the job while the suite prints it whole: the
// pages show no selection. Printed again after Exit and a reopen from the
// files (which keep no selection), every page is the same, in its text and
// in its pixels at 40 dpi.
TEST_F(WholeJobPrint, TheBracingWindowsSelectionNeverReachesThePaper) {
  AddBracingFloor(*road->model());
  ASSERT_TRUE(road->SaveJob());
  MakeRoad();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job"))) << Messages().join('|').toStdString();
  ASSERT_TRUE(SelectBracingWall(*road->model()));
  const auto print = [&](const QString& file) {
    pdf = file;
    PrintWithSelectAll();
    std::vector<QImage> pictures;
    if (std::unique_ptr<Poppler::Document> d = Poppler::Document::load(file))
      for (int i = 0; i < d->numPages(); ++i) pictures.push_back(d->page(i)->renderToImage(40, 40));
    return std::make_pair(pages, pictures);
  };
  VeskHeadlessMessages().clear();
  const auto first = print(root.path() + QStringLiteral("/selected.pdf"));
  ASSERT_TRUE(BracingWallSelected(*road->model())) << "printing leaves the window's selection as it was";
  ASSERT_FALSE(first.first.isEmpty());
  ASSERT_TRUE(road->SaveJob());
  MakeRoad();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job"))) << Messages().join('|').toStdString();
  ASSERT_FALSE(BracingWallSelected(*road->model()));
  VeskHeadlessMessages().clear();
  const auto again = print(root.path() + QStringLiteral("/reopened.pdf"));
  ASSERT_EQ(again.first.size(), first.first.size());
  ASSERT_EQ(again.second.size(), first.second.size());
  const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
  for (int i = 0; i < first.first.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(again.first[i], first.first[i]);
    int differ = 0;
    const QImage &a = first.second[size_t(i)], &b = again.second[size_t(i)];
    ASSERT_EQ(a.size(), b.size());
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_EQ(differ, 0) << "pixels differ on page " << i + 1;
    if (!shots.isEmpty() && Flat(first.first[i]).contains(QStringLiteral("Groundbracingplan")))
      a.save(shots + QStringLiteral("/whole_job_bracing_plan_selected.png"));
  }
}

// A reaction report ticked without its summary's own row prints and is
// listed on its page; the summary's row ticked with none of its reports
// chosen in its options is refused, with the reason.
TEST_F(WholeJobPrint, AReactionReportTickedOnItsOwnPrintsAndIsListed) {
  QString refusal;
  inWindow = [&](TFormVeskPrintReports&, VeskReportSelectClass& select) {
    VeskReportSelectItemClass* summary = select.FindItemByType(rt_CompReactions);
    for (int i = 1; i <= summary->numberOfSelectItems(); ++i) summary->GetSelectItem(i)->setPrintToReport(false);
    select.SelectAll(false);
    summary->setSelected(true);
    refusal = ValidateReportItemsText(select, road->model());
    for (int i = 1; i <= summary->numberOfSelectItems(); ++i) summary->GetSelectItem(i)->setPrintToReport(true);
    summary->setSelected(false);
    select.FindItemByType(rt_CompReactionsF)->setSelected(true);
    select.FindItemByType(rt_ReportContents)->setSelected(true);
  };
  PrintWithSelectAll();
  EXPECT_EQ(refusal, QStringLiteral("VESKcomp - Reaction summary\r\nNo reaction reports have been selected for the "
                                    "summary.\r\nPlease select the reaction reports to print."));
  EXPECT_TRUE(printed) << Messages().join('|').toStdString();
  ASSERT_EQ(pages.size(), 2) << Messages().join('|').toStdString();
  const QStringList labels = PageLabels();
  EXPECT_EQ(labels, (QStringList{QStringLiteral("C1"), QStringLiteral("C2")}));
  ExpectContents({{"Reaction summary", "MEMBER REACTION REPORT"}}, labels);
  EXPECT_FALSE(Flat(pages[1]).contains(QStringLiteral("UNFACTORED")));
}
