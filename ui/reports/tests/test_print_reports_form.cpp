// The print report window on a job of calculated beams, driven as a user
// does: the tree by module, "Full tree", moving, the "Selected" group rule,
// the printer lists and printing the job to a PDF file read back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRegularExpression>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "PdfFileDialogReplacement.h"
#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "../../../reports/tests/ReportsTestSupport.h"
#include "VeskCompFrameModel.h"
#include "VeskCompModel.h"
#include "VeskMessages.h"
#include "VeskPrintReportRules.h"
#include "VeskPrintReportsForm.h"
#include "VeskReportSelection.h"
#include "VeskReportsRegistration.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

// Opens one print window for each test on a job of three beams, over a fake printer system and a
// message service that records what would be shown. The tests change either the tree, as a user
// would, or the job's report selection directly, and then read back the window, the recorded
// messages or the printed PDF.
class PrintReportsFormTest : public ::testing::Test {
 protected:
  // Before the job is made: its model makes its report summary by name.
  static void SetUpTestSuite() { RegisterReportsClasses(); }
  // The message service and the fake printers are in place before the window is made and given the
  // job, so nothing the window reads or reports while it fills comes from the real machine.
  void SetUp() override {
    WidgetTestApp();
    p_Messages = InstallVeskMessageService(&messages);
    job.settings.reportSelect()->SetDefaults();
    fake.system->printers = {{QStringLiteral("Office laser")}, {QStringLiteral("Acrobat Distiller")}};
    fake.system->defaultName = QStringLiteral("Office laser");
    form = std::make_unique<TFormVeskPrintReports>(nullptr, fake.printer.get());
    form->InitialiseData(nullptr, job.model.get(), &job.settings);
    form->show();
    // Delivers the events that show() queued, so each test starts on a window that is laid out.
    QCoreApplication::processEvents();
  }
  // The window goes first, while the job, the printer and the message service it may use still
  // exist. The service that was installed before is then put back, as the fixture's own one is
  // about to be destroyed and must not stay installed.
  void TearDown() override {
    form.reset();
    InstallVeskMessageService(p_Messages);
  }
  // Finds a row by its exact text at any depth. With a parent given, only a row directly under a
  // row of that text counts, which tells apart rows of the same name in different modules; without
  // one the first match is taken. Returns null when there is no such row.
  QTreeWidgetItem* Node(const QString& text, const QString& parent = QString()) {
    for (QTreeWidgetItem* n : form->tvItemsToPrint->findItems(text, Qt::MatchExactly | Qt::MatchRecursive))
      if (parent.isEmpty() || (n->parent() && n->parent()->text(0) == parent)) return n;
    return nullptr;
  }
  // An item has a check box only once a check state has been set on it; before that the role's
  // data is invalid. An unticked box is still valid data, so this tells "no box" from "not
  // ticked".
  static bool HasCheckBox(const QTreeWidgetItem* n) { return n->data(0, Qt::CheckStateRole).isValid(); }
  // Sets the state on the item itself, which makes the tree emit its change signal as a click on
  // the box does. The ASSERT leaves only this helper: the calling test is marked failed but runs
  // on.
  void Tick(const QString& text, const QString& parent, bool on) {
    QTreeWidgetItem* n = Node(text, parent);
    ASSERT_TRUE(n) << text.toStdString();
    n->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
  }

  // Members are destroyed in the reverse of this order, so the window would go before the printer
  // and the job it points to. The message service stands after the window and would go before it,
  // hence the explicit reset in TearDown.
  comp_test_job::CompTestJob job{3};
  reports_test::FakePrinter fake;
  std::unique_ptr<TFormVeskPrintReports> form;
  VeskHeadlessMessageService messages;
  VeskMessageService* p_Messages = nullptr;
};

}  // namespace

TEST_F(PrintReportsFormTest, TheTreeShowsWhatTheJobCanPrintAndTheFullTreeTheRest) {
  SaveReviewShot(form.get(), "print_reports_form");
  // Beam/column reports with a drawer and members carry a check box.
  for (const char* report : {"Critical calculations", "All calculations"}) {
    QTreeWidgetItem* n = Node(QString::fromLatin1(report), QStringLiteral("Selected"));
    ASSERT_TRUE(n) << report;
    EXPECT_TRUE(HasCheckBox(n)) << report;
  }
  // Asserted on its own first, because HasCheckBox on the next line reads through the pointer.
  ASSERT_TRUE(Node(QStringLiteral("Reaction summary"), QStringLiteral("VESKcomp")));
  EXPECT_TRUE(HasCheckBox(Node(QStringLiteral("Reaction summary"), QStringLiteral("VESKcomp"))));
  // A module without members is hidden with the full tree off ...
  EXPECT_FALSE(Node(QStringLiteral("VIVIdavi")));
  EXPECT_FALSE(form->btnMoveUp->isEnabled());
  EXPECT_FALSE(form->btnMoveDown->isEnabled());
  form->tvItemsToPrint->setCurrentItem(Node(QStringLiteral("All calculations")));
  EXPECT_FALSE(form->btnMoveUp->isEnabled()) << "no moving while the full tree is off";
  // ... and listed without a check box with it on.
  form->chbShowFullPrintReportsTree->setChecked(true);
  // Ticking the box also stores the choice in the job's settings, not just in the window.
  EXPECT_TRUE(job.settings.systemData.ShowFullPrintReportsTree);
  QTreeWidgetItem* wind = Node(QStringLiteral("Calculation report"), QStringLiteral("VIVIdavi"));
  ASSERT_TRUE(wind);
  EXPECT_FALSE(HasCheckBox(wind));
  form->tvItemsToPrint->setCurrentItem(Node(QStringLiteral("All calculations")));
  EXPECT_TRUE(form->btnMoveUp->isEnabled());
  SaveReviewShot(form.get(), "print_reports_form_full_tree");
}

TEST_F(PrintReportsFormTest, MovingAReportKeepsItsTickAndChangesThePrintOrder) {
  form->chbShowFullPrintReportsTree->setChecked(true);
  form->tvItemsToPrint->setCurrentItem(Node(QStringLiteral("All calculations")));
  form->btnMoveUp->click();
  // Looked up after the click rather than before, so the test does not rely on the tree keeping
  // its items through a move.
  QTreeWidgetItem* selected = Node(QStringLiteral("Selected"));
  ASSERT_TRUE(selected);
  // Children count from 0, so the moved report is now the second of its group. It also stays the
  // current row, so that another click would move the same report again.
  EXPECT_EQ(selected->child(1)->text(0), QStringLiteral("All calculations"));
  EXPECT_EQ(form->tvItemsToPrint->currentItem()->text(0), QStringLiteral("All calculations"));
}

TEST_F(PrintReportsFormTest, TwoReportsOfTheSelectedGroupStopPrintingNamingTheFirst) {
  form->btnUnselectAllReports->setEnabled(true);
  // This clears the selection behind the window's back; RefreshStateIcons then brings the ticks in
  // the tree into line with it before any row is ticked by hand.
  job.settings.reportSelect()->SelectAll(false);
  form->RefreshStateIcons();
  // Members are numbered from 1. Every beam is chosen for the calculations, so both reports ticked
  // below have marks to print.
  for (int i = 1; i <= job.comp->numberOfMembers(); ++i) job.Beam(i)->setCurrPrintToComps(true);
  Tick(QStringLiteral("Critical calculations"), QStringLiteral("Selected"), true);
  Tick(QStringLiteral("All calculations"), QStringLiteral("Selected"), true);
  EXPECT_FALSE(form->PrintReports(false).printed);
  ASSERT_EQ(messages.count(), 1);
  // Two reports are ticked but there is a single message, and it names the one ticked first here,
  // the critical calculations.
  EXPECT_EQ(messages.informations().value(0),
            QStringLiteral("VESKcomp - Critical calculations\r\nOnly one of the optional reports from the "
                           "\"Selected\" group can be printed."));
  // A refused print must leave the window usable, so that the user can untick one report and try
  // again.
  EXPECT_TRUE(form->isEnabled());
}

TEST_F(PrintReportsFormTest, ChoosingTheDefaultPrinterStoresIt) {
  job.settings.setSelectedPrinterName(QStringLiteral("Office laser"));
  // Fills the controls again, as the printer name was changed after the window had been opened.
  form->InitialiseControls();
  ASSERT_EQ(form->cbSelectedPrinter->itemText(0), QStringLiteral("Default Printer"));
  form->cbSelectedPrinter->setCurrentIndex(0);
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
  // emits it to reach whatever the window does on such a choice.
  emit form->cbSelectedPrinter->activated(0);
  EXPECT_NE(job.settings.systemData.SelectedPrinterName.ToString(), QStringLiteral("Office laser"));
  // Only PDF queues are offered as PDF printers, after the own PDF file.
  QStringList pdf;
  // The whole list is compared, order included: "Office laser" must be absent, and the program's
  // own PDF file device must come before the queue.
  for (int i = 0; i < form->cbSelectedPDFPrinter->count(); ++i) pdf << form->cbSelectedPDFPrinter->itemText(i);
  EXPECT_EQ(pdf, (QStringList{QString::fromLatin1(PDFFileDeviceName), QStringLiteral("Acrobat Distiller")}));
}

TEST_F(PrintReportsFormTest, PrintToPdfAsksForTheFileAndPrintsContentsFirst) {
  QTemporaryDir dir;
  job.settings.systemData.PrintSummaryFirst = true;
  job.settings.setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  job.settings.reportSelect()->SelectAll(false);
  form->RefreshStateIcons();
  Tick(QStringLiteral("Critical calculations"), QStringLiteral("Selected"), true);
  Tick(QStringLiteral("Contents"), QStringLiteral("Report summaries"), true);
  const PdfFileDialogReplacement dialog(dir.filePath(QStringLiteral("job.pdf")));
  EXPECT_TRUE(form->btnPrintToPDF->isEnabled());
  // Flags another window left set are given back as they were, not cleared.
  job.settings.systemData.UpdateSummary = false;
  // Set to true on purpose: a print that merely cleared the flag at its end would pass unnoticed
  // if it had started as false.
  job.settings.systemData.PrintToPrinter = true;
  ASSERT_TRUE(form->PrintReports(false).complete)
      << (messages.count() ? messages.records().last().Text.toStdString() : "");
  EXPECT_TRUE(job.settings.systemData.PrintToPrinter);
  job.settings.systemData.PrintToPrinter = false;
  EXPECT_TRUE(dialog.proposedPath.endsWith(QStringLiteral(".pdf")));
  EXPECT_EQ(dialog.asked, 1) << "asked once for both passes";
  const reports_test::PdfPages pdf = reports_test::ReadPdf(dir.filePath(QStringLiteral("job.pdf")));
  // One page of contents and three more for the three beams: 1 + 3 = 4.
  ASSERT_EQ(pdf.texts.size(), 4);
  for (const char* mark : {"B1", "B2", "B3"}) EXPECT_TRUE(pdf.texts[0].contains(QString::fromLatin1(mark)));
  // Letters may stand before the page number, and the word boundary after it keeps page 1 from
  // matching page 10 or 12.
  EXPECT_TRUE(pdf.texts[0].contains(QRegularExpression(QStringLiteral("Page : [A-Za-z]*1\\b"))));
  EXPECT_TRUE(pdf.texts[1].contains(QRegularExpression(QStringLiteral("Page : [A-Za-z]*2\\b"))));
  // Spaces are taken out first, so gaps within the text read back from the PDF do not matter.
  EXPECT_TRUE(QString(pdf.texts[1]).remove(QLatin1Char(' ')).contains(QStringLiteral("(Critical)")));
  EXPECT_FALSE(job.settings.systemData.PrintingJobSummary);
  EXPECT_FALSE(job.settings.systemData.PrintToPrinter);
  EXPECT_TRUE(form->isEnabled());
}

// The calculation summary chosen in the window prints after the contents:
// each mark once, its size to adopt, and the summary's first page as page 2
// after the contents' page 1.
TEST_F(PrintReportsFormTest, TheCalculationSummaryPrintsFromTheWindow) {
  QTemporaryDir dir;
  job.settings.systemData.PrintSummaryFirst = true;
  job.settings.setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  job.settings.reportSelect()->SelectAll(false);
  form->RefreshStateIcons();
  // Checked for null here because the next line uses the row directly instead of going through
  // Tick.
  QTreeWidgetItem* summary = Node(QStringLiteral("Calculation summary"));
  ASSERT_TRUE(summary);
  summary->setCheckState(0, Qt::Checked);
  Tick(QStringLiteral("Contents"), QStringLiteral("Report summaries"), true);
  const PdfFileDialogReplacement dialog(dir.filePath(QStringLiteral("summary.pdf")));
  SaveReviewShot(form.get(), "print_reports_form_summary");
  ASSERT_TRUE(form->PrintReports(false).complete)
      << (messages.count() ? messages.records().last().Text.toStdString() : "");
  const reports_test::PdfPages pdf = reports_test::ReadPdf(dir.filePath(QStringLiteral("summary.pdf")));
  ASSERT_GE(pdf.texts.size(), 2);
  for (const char* mark : {"B1", "B2", "B3"}) EXPECT_TRUE(pdf.texts[0].contains(QString::fromLatin1(mark)));
  EXPECT_TRUE(pdf.texts[1].contains(QRegularExpression(QStringLiteral("Page : [A-Za-z]*2\\b"))));
  // Leaves out the contents page, so the counts below cover the summary's own pages only.
  const QString all = pdf.texts.mid(1).join(QLatin1Char('\n'));
  for (const char* mark : {"B1", "B2", "B3"})
    // The concrete beams leave their shear unchecked: not fully checked, never adopted.
    EXPECT_EQ(all.count(QStringLiteral("NOT FULLY CHECKED : 600x300 N32 Precast for ") + QString::fromLatin1(mark)), 1)
        << mark;
  EXPECT_FALSE(all.contains(QStringLiteral("ADOPT"))) << all.toStdString();
}

// Two imported frames chosen for printing (a third is not) print from the
// window: one summary each, every one from a page of its own.
TEST_F(PrintReportsFormTest, ImportedFrameSummariesPrintFromTheWindow) {
  // The frame files are located from this source file's folder, not from the folder the test is
  // started in.
  const QDir data = QFileInfo(QStringLiteral(__FILE__)).dir();
  struct Source {
    FrameModelTypeSet type;
    const char* file;
    const char* name;
    bool print;
  };
  // SPARE reads the same file as PORTAL and differs only in its name and its print flag, so its
  // absence from the print can only come from the flag.
  for (const Source& s : {Source{fmt_MultiFrame, "frame_multi.txt", "PORTAL", true},
                          Source{fmt_SpaceGass, "frame_gass.txt", "SHED", true},
                          Source{fmt_MultiFrame, "frame_multi.txt", "SPARE", false}}) {
    VeskCompFrameModelClass* fm = job.comp->CreateAndAddFrameModel(s.type);
    fm->setName(QString::fromLatin1(s.name));
    fm->setSourceFile(data.absoluteFilePath(QStringLiteral("../../../beamcolumn/tests/data/frame/") + QLatin1String(s.file)));
    // Reads the file named just before, so the source file has to be set first.
    ASSERT_TRUE(fm->LoadDataFromFile(&job.settings)) << s.file;
    fm->setPrintDesignedMembersOnly(false);
    fm->setPrintToComps(s.print);
  }
  QTemporaryDir dir;
  job.settings.setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  // As the window opens on this job: what each frame prints, and the report
  // rows the job has anything for.
  form->InitialiseControls();
  form->UpdateActiveReportItems();
  // Comes after the update above, so that the frame summary ticked below is the only report
  // selected whatever the update left ticked.
  job.settings.reportSelect()->SelectAll(false);
  form->RefreshStateIcons();
  QTreeWidgetItem* frames = Node(QStringLiteral("Imported frame summary"));
  ASSERT_TRUE(frames);
  frames->setCheckState(0, Qt::Checked);
  const PdfFileDialogReplacement dialog(dir.filePath(QStringLiteral("frames.pdf")));
  ASSERT_TRUE(form->PrintReports(false).complete)
      << (messages.count() ? messages.records().last().Text.toStdString() : "");
  const reports_test::PdfPages pdf = reports_test::ReadPdf(dir.filePath(QStringLiteral("frames.pdf")));
  const QString all = pdf.texts.join(QLatin1Char('\n'));
  EXPECT_EQ(all.count(QStringLiteral("FRAME SUMMARY : PORTAL")), 1) << all.toStdString();
  EXPECT_EQ(all.count(QStringLiteral("FRAME SUMMARY : SHED")), 1);
  EXPECT_FALSE(all.contains(QStringLiteral("SPARE")));
  // -1 stands for "not found". The counts above allow one heading for each frame, so each index is
  // that of a single page.
  int portal = -1, shed = -1;
  for (int i = 0; i < pdf.texts.size(); ++i) {
    if (pdf.texts[i].contains(QStringLiteral("FRAME SUMMARY : PORTAL"))) portal = i;
    if (pdf.texts[i].contains(QStringLiteral("FRAME SUMMARY : SHED"))) shed = i;
  }
  EXPECT_GE(portal, 0);
  // Strictly greater: the two summaries share no page, and they follow the order in which the
  // frames were added.
  EXPECT_GT(shed, portal);
}

// "Select all" ticks what prints together: of the "Selected" group the
// report the user had ticked, else the critical calculations; the schedule
// only with marks chosen for it, the appendix list only with forms. The
// window then prints the selection.
TEST_F(PrintReportsFormTest, SelectAllTicksOnlyWhatCanBePrintedTogether) {
  for (int i = 1; i <= job.comp->numberOfMembers(); ++i) job.Beam(i)->setCurrPrintToComps(true);
  VeskReportSelectClass& select = *job.settings.reportSelect();
  VeskReportSelectItemClass* appendix = select.FindItemByType(rt_AppendixList);
  ASSERT_TRUE(appendix);
  // One row for each outcome: with nothing ticked the critical calculations are chosen, while a
  // report of the group that was already ticked is kept. The last two fields of the input switch
  // the schedule and the appendix list on separately, so the second row expects a schedule without
  // an appendix.
  const struct {
    ReportTypeSet tickedBefore;  // rt_None: nothing ticked
    bool scheduled, appendixForms;
    ReportTypeSet kept;
  } cases[] = {
      {rt_None, false, false, rt_CompCriticalCalculation},
      {rt_CompAllCalculation, true, false, rt_CompAllCalculation},
      {rt_CompCalculation, true, true, rt_CompCalculation},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.tickedBefore));
    select.SelectAll(false);
    if (c.tickedBefore != rt_None) select.FindItemByType(c.tickedBefore)->setSelected(true);
    // Only beam 2 is ever chosen for the schedule: one mark is enough for "Select all" to tick it.
    job.Beam(2)->setCurrPrintToSched(c.scheduled);
    // The form stays in the list once added, so a row without appendix forms has to come before
    // the row that adds one.
    if (c.appendixForms && appendix->STDSelection()->numberOfReportSTDSelections() == 0)
      appendix->STDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Cover"), rt_AppendixList, false, rt_STD);
    form->RefreshStateIcons();
    form->tvItemsToPrint->setCurrentItem(form->tvItemsToPrint->topLevelItem(0));
    form->btnSelectAllReports->click();
    // Exactly one of the group's three reports may be selected, the one the row names; the other
    // two must be off.
    for (ReportTypeSet t : {rt_CompCalculation, rt_CompCriticalCalculation, rt_CompAllCalculation})
      EXPECT_EQ(select.FindItemByType(t)->selected(), t == c.kept) << t;
    EXPECT_EQ(select.FindItemByType(rt_CompSchedule)->selected(), c.scheduled);
    EXPECT_TRUE(select.FindItemByType(rt_CompReactions)->selected());
    EXPECT_EQ(appendix->selected(), c.appendixForms);
    // The tick in the tree must agree with the selection that the checks above read from the
    // settings.
    EXPECT_EQ(Node(QStringLiteral("All calculations"))->checkState(0),
              c.kept == rt_CompAllCalculation ? Qt::Checked : Qt::Unchecked);
    // An empty text means that the rules for printing together find nothing to object to in what
    // the button chose.
    EXPECT_EQ(ValidateReportItemsText(select, job.model.get()), QString());
  }
}
