// What the user is told a print did, on each road a print takes: a house
// made as a user makes it on the job road over the default libraries read
// from disk, saved and opened again, printed through the suite's print
// command with the print window's "Print to PDF" and then its "Print"
// button. The house: the steel beam B2 and the pad F1 designed, the beam
// B1 without a material chosen yet, the pad F2 without any load and the
// slab S1 thicker than the decking tables, and the certification form to
// a PDF file of its own. Each mark Design refuses reads "not designed" with
// its reason on its page, in the contents, in its schedule and in the box
// the print closes with, which names it once; the box, the print window's
// status bar and the suite's print tell what printed, where, what printed
// as not designed and what was left out. A second start of the program
// prints the house again and is told the same.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStatusBar>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

#include "../../../footing/tests/FootingTestSoil.h"
#include "../../beamcolumn/tests/road/CompRoadSteelMark.h"
#include "DefaultFrontLibrary.h"
#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuSoilStrataData.h"
#include "NewProcess.h"
#include "FormPrintTestSupport.h"
#include "PrintJobRoadTestSupport.h"
#include "VeskCompModel.h"
#include "MemberSpanTimberData.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

namespace print_outcome_road {

QString OutcomeFlat(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

// What one print told the user: the box it closed with (none: empty), the
// print window's status bar, and the pages printed.
struct Told {
  QString box, status;
  QStringList pages;
  // Each page's lines as they stand on it, the words of one height in
  // turn from the left.
  QList<QStringList> lines;
  TReportPrintOutcome outcome;
};

inline QList<QStringList> LinesOfPages(const QString& pdf) {
  QList<reports_test::PlacedWord> words = reports_test::PlacedWords(pdf);
  std::stable_sort(words.begin(), words.end(), [](const reports_test::PlacedWord& a, const reports_test::PlacedWord& b) {
    return a.page != b.page ? a.page < b.page : a.box.center().y() < b.box.center().y();
  });
  // Words within 2 pt of a line's first word stand on it.
  QList<QList<QList<reports_test::PlacedWord>>> placed;
  for (const reports_test::PlacedWord& w : words) {
    while (placed.size() <= w.page) placed.append(QList<QList<reports_test::PlacedWord>>());
    auto& page = placed[w.page];
    if (page.isEmpty() || std::abs(w.box.center().y() - page.last().first().box.center().y()) > 2) page.append(QList<reports_test::PlacedWord>());
    page.last().append(w);
  }
  QList<QStringList> pages;
  for (auto& page : placed) {
    QStringList lines;
    for (auto& line : page) {
      std::stable_sort(line.begin(), line.end(), [](const reports_test::PlacedWord& a, const reports_test::PlacedWord& b) {
        return a.box.left() < b.box.left();
      });
      QStringList text;
      for (const reports_test::PlacedWord& w : line) text << w.text;
      lines << text.join(u' ');
    }
    pages << lines;
  }
  return pages;
}

class PrintOutcomeRoad : public PrintJobRoadTest {
 protected:
  void SetUp() override {
    PrintJobRoadTest::SetUp();
    ASSERT_EQ(CreateDefaultFrontLibraryFile(dataBase).size(), 1);
    settings->systemData.PrintSummaryFirst = true;
    // The office laser as the hard-copy printer, an A4 page printed to
    // within 100 dots (4 mm) of its edges, checked as the suite checks it
    // at its start.
    TPrinterGeometry laser = PdfFileGeometry();
    laser.offset = QPoint(100, 100);
    laser.printableSize = laser.physicalSize - QSize(200, 200);
    fake.system->printers.front().geometry = laser;
    settings->setSelectedPrinterName(QStringLiteral("Office laser"));
    CheckSelectedPrinters(*settings, *fake.printer);
  }
  VeskCompModelClass* Comp() const { return dynamic_cast<VeskCompModelClass*>(road->model()->compModel()); }
  ZuviVeduvPageClass* Certification() const { return LibraryForm(*road->model(), QStringLiteral("Certification")); }

  void MakeHouse() {
    CreateJob(QStringLiteral("Outcome house"));
    ASSERT_TRUE(road->HasJob());
    VeskModelClass& job = *road->model();
    // B1: a beam as the new-mark form makes it, its material not chosen.
    VeskCompMemberClass* b1 = comp_road::NewMark(*Comp(), settings.get(), QStringLiteral("B1"), false, 4000,
                                                 QStringLiteral("Beam B1"));
    ASSERT_FALSE(b1->materialData()->timberData()->material()) << "no material chosen";
    // B2: 250UB25.7 over 4 m under 5 kN/m.
    comp_road::AddLoad(*comp_road::AddSteelMark(*Comp(), settings.get(), QStringLiteral("B2"), false, 4000,
                                                "Universal Beams", "250UB25.7"),
                       "A", "U", QStringLiteral("5.0"));
    // F1: 1500 square under 200 kN; F2: 1500 square before any load.
    auto* foot = static_cast<DodeDizuModelClass*>(job.footModel());
    DodeDizuSoilClass* soil = footing_test::TestSoil(*foot->soilStrataData(), 150, 20, 30);
    for (const char* mark : {"F1", "F2"}) {
      auto* f = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
      f->setMarkName(QLatin1String(mark));
      f->setFootSoil(soil);
      f->setFootingType(est_Square);
      f->setFoundingDepth(600);
      f->setFootingDepth(600);
      f->setMinBredth(1500);
      if (QLatin1String(mark) == QLatin1String("F1")) {
        DodeDizuAdditionalLoadClass* force = f->CreateAndAddLoadCollection()->CreateAndAddAdditionalLoad();
        force->setForce(200);
        force->setUseGravityForce(true);
      }
    }
    // S1: 600 thick, beyond the decking tables' 540 mm.
    auto* slab = static_cast<ZudoVevezoModelClass*>(job.didudiModel());
    ZudoVevezoMemberClass* s1 = slab->CreateAndAddSlabMember();
    s1->setMarkName(QStringLiteral("S1"));
    s1->setThickness(600);
    for (VeskCommonBaseModelClass* m : {static_cast<VeskCommonBaseModelClass*>(Comp()), job.footModel(), job.didudiModel()})
      for (int i = 1; i <= m->numberOfMembers(); ++i) {
        m->GetMember(i)->setPrintToComps(true);
        m->GetMember(i)->setPrintToSched(true);
      }
    // The certification into a PDF file of its own.
    ASSERT_TRUE(IncludeInItsOwnPdf(job, settings.get(), QStringLiteral("Certification")));
    ASSERT_TRUE(road->SaveJob());
  }
  bool Open(const QString& folder) {
    settings->setDataBaseSystemPath(folder + QStringLiteral("/database/"));
    MakeRoad();
    return road->OpenJob(folder + QStringLiteral("/jobs/"), QStringLiteral("Job"));
  }

  // The suite's print command, the print window driven as a user drives
  // it: "Select all", then each button in turn; the PDF file dialog
  // answered with Pdf for the report and passed over for the form's own
  // file; the hard copy read back from the printer's queue. What each
  // print told, and what the suite's print returned.
  std::vector<Told> PrintEachWay(const QString& pdf, const QString& hardCopy, TReportPrintOutcome* whole) {
    std::vector<Told> told;
    SetVeskPrintReportsDialog([&](QWidget*, VeskObjectClass* job, VeskModelClass* model, VeskSystemDataClass* s) {
      TFormVeskPrintReports form(nullptr, fake.printer.get());
      ShowSelectingAll(form, job, model, s);
      const PdfFileDialogReplacement dialog([&](const QString& caption, const QString&) {
        return caption.startsWith(QStringLiteral("Save Main")) ? pdf : QString();
      });
      fake.printer->SetQueueOutputFile(hardCopy);
      for (QPushButton* button : {form.btnPrintToPDF, form.btnPrintToPrinter}) {
        VeskHeadlessMessages().clear();
        button->click();
        Told t;
        const QStringList boxes = VeskHeadlessMessages().dialogs();
        EXPECT_LE(boxes.size(), 1) << boxes.join(u'|').toStdString();
        t.box = boxes.value(0);
        t.status = form.StatusBar1->currentMessage();
        const QString file = button == form.btnPrintToPDF ? pdf : hardCopy;
        t.pages = reports_test::ReadPdf(file).texts;
        t.lines = LinesOfPages(file);
        t.outcome = form.lastOutcome();
        told.push_back(t);
      }
      fake.printer->SetQueueOutputFile(QString());
      return form.lastOutcome();
    });
    *whole = PrintWholeJob(nullptr, *road);
    SetVeskPrintReportsDialog({});
    return told;
  }
  // Lines of what the user was told, the file names as placeholders: the
  // same in every start of the program.
  static QStringList Lines(const std::vector<Told>& told, const TReportPrintOutcome& whole, const QString& pdf) {
    QStringList lines;
    for (const Told& t : told)
      lines << QString(t.box).replace(pdf, QStringLiteral("<pdf>")) << QString(t.status).replace(pdf, QStringLiteral("<pdf>"));
    lines << PrintOutcomeSummary(whole);
    // Told through a file of text lines.
    for (QString& line : lines) line.remove(u'\r');
    return lines;
  }

  // The page of the print that names Mark not designed, flattened.
  static QString PageOf(const QStringList& pages, const QString& text) {
    for (const QString& page : pages)
      if (OutcomeFlat(page).contains(OutcomeFlat(text))) return OutcomeFlat(page);
    return QString();
  }
};

}  // namespace print_outcome_road

using print_outcome_road::PrintOutcomeRoad;

// Hand values: F1 1.5 x 1.5 = 2.25 m^2 under 200 kN (its weight not
// counted): 88.9 kPa on 150 kPa, designed. The closing box of each print
// names B1, F2 and S1 once, each with its reason; the PDF print left the
// certification out (its file passed over), the hard copy printed it in the
// report.
TEST_F(PrintOutcomeRoad, EachPrintTellsWhatPrintedWhatPrintedAsNotDesignedAndWhatWasLeftOut) {
  if (const QString child = new_process::InNewProcess(); !child.isEmpty()) {
    ASSERT_TRUE(Open(child)) << Messages().join(u'|').toStdString();
    TReportPrintOutcome whole;
    const QString pdf = child + QStringLiteral("/again.pdf");
    const std::vector<print_outcome_road::Told> told = PrintEachWay(pdf, child + QStringLiteral("/again-office.pdf"), &whole);
    ASSERT_EQ(told.size(), 2u);
    new_process::Tell(QStringLiteral("told"), Lines(told, whole, pdf).join(QStringLiteral("\n--\n")));
    return;
  }
  MakeHouse();
  ASSERT_TRUE(Open(root.path())) << Messages().join(u'|').toStdString();
  ASSERT_TRUE(Certification() && Certification()->printToNewPDF()) << "kept in the library file";
  TReportPrintOutcome whole;
  const QString pdf = root.path() + QStringLiteral("/house.pdf");
  const QString office = root.path() + QStringLiteral("/office.pdf");
  const std::vector<print_outcome_road::Told> told = PrintEachWay(pdf, office, &whole);
  ASSERT_EQ(told.size(), 2u);
  const QStringList notDesigned{QStringLiteral("B1: No material has been selected. Please select a material before continuing"),
                                QStringLiteral("F2: It has no load."),
                                QStringLiteral("S1: The decking tables run from 90 to 540 mm: choose a slab thickness "
                                               "between 90 and 540 mm.")};
  const struct {
    const char* road;
    QString to;
    QStringList leftOut;
  } roads[] = {
      {"Print to PDF", pdf, {QStringLiteral("Standard form \"Certification\": no PDF file was chosen.")}},
      {"Print", QStringLiteral("Office laser"), {}},
  };
  for (int r = 0; r < 2; ++r) {
    SCOPED_TRACE(roads[r].road);
    const print_outcome_road::Told& t = told[r];
    ASSERT_TRUE(t.outcome.printed) << Messages().join(u'|').toStdString();
    EXPECT_FALSE(t.outcome.complete);
    ASSERT_GE(t.pages.size(), 4);
    EXPECT_EQ(t.outcome.pages, t.pages.size());
    EXPECT_EQ(t.outcome.to, roads[r].to);
    EXPECT_EQ(t.outcome.notDesigned, notDesigned);
    EXPECT_EQ(t.outcome.leftOut, roads[r].leftOut);
    // The pages each report printed add up to the pages printed.
    int sum = 0;
    for (const QString& item : t.outcome.printedItems) {
      const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(": (\\d+) pages?$")).match(item);
      ASSERT_TRUE(m.hasMatch()) << item.toStdString();
      sum += m.captured(1).toInt();
    }
    EXPECT_EQ(sum, t.pages.size()) << t.outcome.printedItems.join(u'|').toStdString();
    EXPECT_EQ(t.outcome.printedItems.filter(QStringLiteral("Standard forms")).size(), r == 1 ? 1 : 0)
        << t.outcome.printedItems.join(u'|').toStdString();
    // The box: what printed and where, then each mark not designed, named
    // once with its reason, then what was left out.
    EXPECT_EQ(t.box, PrintOutcomeText(t.outcome));
    EXPECT_TRUE(t.box.startsWith(QStringLiteral("The report is printed: %1 pages to \"%2\".\r\nPrinted:\r\n")
                                     .arg(t.pages.size())
                                     .arg(roads[r].to)))
        << t.box.toStdString();
    EXPECT_TRUE(t.box.contains(QStringLiteral("These marks could not be designed and are printed as not designed:\r\n")))
        << t.box.toStdString();
    for (const char* mark : {"B1", "F2", "S1"})
      EXPECT_EQ(t.box.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(mark)))), 1)
          << mark << "\n" << t.box.toStdString();
    EXPECT_EQ(t.box.endsWith(QStringLiteral("Left out:\r\nStandard form \"Certification\": no PDF file was chosen.")),
              r == 0)
        << t.box.toStdString();
    // The status bar, in one line.
    EXPECT_EQ(t.status, QStringLiteral("The report is printed: %1 pages to \"%2\"; 3 marks printed as not designed%3.")
                            .arg(t.pages.size())
                            .arg(roads[r].to)
                            .arg(r == 0 ? QStringLiteral("; 1 left out") : QString()));

    // One word for the state on every page that names it.
    const QString contents = PageOf(t.pages, QStringLiteral("CONTENTS"));
    for (const char* entry : {"B1 - Beam B1 - not designed", "F2 - not designed", "S1 - not designed"})
      EXPECT_TRUE(contents.contains(print_outcome_road::OutcomeFlat(QLatin1String(entry)))) << entry << "\n" << contents.toStdString();
    EXPECT_FALSE(contents.contains(QStringLiteral("notcalculated"))) << contents.toStdString();
    const QString f2 = PageOf(t.pages, QStringLiteral("Footing F2 NOT designed."));
    EXPECT_TRUE(f2.contains(QStringLiteral("FootingF2NOTdesigned.Ithasnoload."))) << f2.toStdString();
    const QString b1 = PageOf(t.pages, QStringLiteral("No material has been selected."));
    EXPECT_FALSE(b1.isEmpty()) << "B1's page gives its reason";
    // The schedules: F2 and B1 read not designed, F1 its size.
    bool footSchedule = false, compSchedule = false;
    for (const QStringList& page : t.lines) {
      if (page.filter(QStringLiteral("Size required")).isEmpty()) continue;
      // A footing's mark stands in the middle of its row, beside its size.
      if (page.contains(QStringLiteral("F2"))) {
        footSchedule = true;
        EXPECT_EQ(page.filter(QRegularExpression(QStringLiteral("^not designed Approx"))).size(), 1)
            << page.join(u'|').toStdString();
        EXPECT_EQ(page.filter(QRegularExpression(QStringLiteral("^1500 square x 600 D Approx"))).size(), 1)
            << page.join(u'|').toStdString();
      }
      if (!page.filter(QRegularExpression(QStringLiteral("^B1 "))).isEmpty()) {
        compSchedule = true;
        EXPECT_TRUE(page.contains(QStringLiteral("not designed: No material has been selected. Please")))
            << page.join(u'|').toStdString();
        EXPECT_TRUE(page.filter(QStringLiteral("not checked")).isEmpty()) << page.join(u'|').toStdString();
      }
    }
    EXPECT_TRUE(footSchedule);
    EXPECT_TRUE(compSchedule);
    // F1's page: 200 / 2.25 = 88.9 kPa.
    EXPECT_TRUE(PageOf(t.pages, QStringLiteral("Mark = F1")).contains(QStringLiteral("88.9kPa")))
        << PageOf(t.pages, QStringLiteral("Mark = F1")).toStdString();
  }
  // The suite's print returns what the window's last print did.
  EXPECT_TRUE(whole.windowOpened);
  EXPECT_EQ(whole.to, QStringLiteral("Office laser"));
  EXPECT_EQ(whole.pages, told[1].pages.size());
  EXPECT_EQ(whole.notDesigned, told[1].outcome.notDesigned);

  // The next start of the program is told the same.
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));
  const QMap<QString, QString> again = new_process::RunInNewProcess(root.path());
  EXPECT_EQ(again.value(QStringLiteral("told")).toStdString(),
            Lines(told, whole, pdf).join(QStringLiteral("\n--\n")).toStdString());
}
