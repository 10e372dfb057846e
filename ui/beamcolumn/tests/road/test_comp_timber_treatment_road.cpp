// A timber mark of a fresh job on the default libraries read from disk takes
// a preservative treatment (AS 1604.1 hazard class H3, a deck bearer above
// ground outside); saved, the job is opened by a new process, where the
// mark still has it and the printed timber treatment schedule lists it.
#include <QTreeWidget>

#include "JobLinksTestSupport.h"

#include "../../../../beamcolumn/tests/report/ReportTestSupport.h"
#include "../../../reports/tests/PrintJobRoadTestSupport.h"
#include "MemberSpanTimberData.h"
#include "NewProcessTestSupport.h"
#include "VeskMaterialTreatment.h"
#include "VeskReportSelection.h"
#include "VeskTimberMaterialCollection.h"

namespace {

using namespace job_links_test;

class CompTimberTreatmentRoadTest : public JobLinksRoadTest {
 protected:
  // The mark's treatments in order, "+" for one applied.
  QString Treatments(const QString& mark) const {
    VeskCompMemberClass* m = Mark(mark);
    const MemberSpanTimberDataClass* t = m ? m->materialData()->timberData() : nullptr;
    if (!t) return QStringLiteral("(no timber)");
    QStringList list;
    for (int i = 1; i <= t->numberOfTreatments(); ++i)
      list << t->GetTreatment(i)->treatmentName() + (t->GetTreatment(i)->toApply() ? u'+' : u'-');
    return list.join(u' ');
  }
  // The whole job through the print window to one PDF: its text.
  QString PrintJob(const QString& pdf) {
    settings->reportSelect()->SetDefaults();
    settings->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
    reports_test::FakePrinter fake;
    fake.system->printers = {{QStringLiteral("Office laser")}};
    fake.system->defaultName = QStringLiteral("Office laser");
    bool printed = false;
    EXPECT_TRUE(PrintWholeJobSelectingAll(*road, fake.printer.get(), pdf, &printed));
    EXPECT_TRUE(printed) << Messages().join(u'|').toStdString();
    return reports_test::ReadPdf(pdf).texts.join(u'|');
  }
};

TEST_F(CompTimberTreatmentRoadTest, ATimberMarksTreatmentComesBackInANewProcessAndItsScheduleListsIt) {
  VeskCompMemberClass* b1 = comp_road::NewMark(*Comp(), settings.get(), QStringLiteral("B1"), false, 3000,
                                               QStringLiteral("Deck bearer"));
  MemberSpanTimberDataClass* t = b1->materialData()->timberData();
  ASSERT_TRUE(t);
  TimberMaterialClass* hardwood =
      road->model()->materialLibraries()->timberCollection()->GetMaterialByName(QStringLiteral("Seasoned Hardwood"));
  ASSERT_TRUE(hardwood);
  // Chosen from the material list, as the span material frame does.
  t->setMaterial(hardwood);
  EXPECT_EQ(Treatments(QStringLiteral("B1")), QString()) << "none applied by default";
  // The treatment dialog lists what the library offers; H3 ticked.
  t->OfferTreatmentsOf(hardwood, smt_Timber);
  ASSERT_EQ(Treatments(QStringLiteral("B1")), QStringLiteral("H1- H2- H3- H4- H5- H6-"));
  t->FindMaterialDataTreatmentByName(QStringLiteral("H3"))->setToApply(true);
  // 190 x 45 F17 over 3000 under its own weight, designed, to be printed.
  t->timberData.TimberGradeName.Assign(QStringLiteral("F17"));
  t->timberData.DepthDimensionName.Assign(QStringLiteral("190"));
  t->timberData.WidthDimensionName.Assign(QStringLiteral("45"));
  t->FixUp();
  for (int i = 1; i <= b1->GetNumberOfMemberXYSupports(true); ++i) {
    VeskCompSupportClass* s = b1->GetMemberXYSupport(true, i);
    s->setSupportType(mst_Pin);
    VeskCompSupportMaterialClass* sm = s->material();
    sm->supportData.MaterialType = smt_Timber;
    sm->supportData.TimberMaterialName.Assign(QStringLiteral("Seasoned Hardwood"));
    sm->supportData.TimberGradeName.Assign(QStringLiteral("F17"));
    sm->FixUp();
  }
  for (double x : {0.0, 3000.0}) {
    VeskCompMemberRestraintClass* end = b1->CreateAndAddRestraint(TPoint3D{float(x), 0, 0}, 1);
    end->setTopType(mrt_Full);
    end->setBottomType(mrt_Full);
  }
  b1->restraintData()->setIsDefined(true);
  ASSERT_TRUE(Calculate(*b1)) << Messages().join(u'|').toStdString();
  b1->setPrintToComps(true);
  ASSERT_EQ(Treatments(QStringLiteral("B1")), QStringLiteral("H1- H2- H3+ H4- H5- H6-"));
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));

  const new_process_test::ChildRun child = new_process_test::RunCaseInNewProcess(
      QStringLiteral("CompTimberTreatmentRoadTest.DISABLED_TheJobOpenedInANewProcess"), root.path());
  ASSERT_EQ(child.exitCode, 0) << child.output.toStdString();
  const QStringList lines = new_process_test::ReadLines(root.path() + QStringLiteral("/treatments.txt"));
  SCOPED_TRACE(lines.join(u'\n').toStdString());
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("B1: H1- H2- H3+ H4- H5- H6-"));
  EXPECT_EQ(lines[1], QStringLiteral("modified: no"));
  // The mark's schedule line names its treatment; the timber treatment
  // schedule lists the library's, H3 with the hazard it is for.
  EXPECT_TRUE(lines[2].contains(QStringLiteral("|Treatment:H3|"))) << lines[2].toStdString();
  EXPECT_TRUE(lines[2].contains(QStringLiteral("TIMBERTREATMENT|NameDescription|H1Insideaboveground")))
      << lines[2].toStdString();
  EXPECT_TRUE(lines[2].contains(QStringLiteral("|H3Outsideaboveground;periodicmoderatewettingandleaching")))
      << lines[2].toStdString();
}

// The second start of the program: only run by the case above.
TEST_F(CompTimberTreatmentRoadTest, DISABLED_TheJobOpenedInANewProcess) {
  const QString folder = new_process_test::ChildFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "run by ATimberMarksTreatmentComesBackInANewProcessAndItsScheduleListsIt";
  road->FreeJob();
  settings->setDataBaseSystemPath(folder + QStringLiteral("/database/"));
  ASSERT_TRUE(road->OpenJob(folder + QStringLiteral("/jobs/"), QStringLiteral("Job"))) << Messages().join(u'|').toStdString();
  QStringList lines;
  lines << QStringLiteral("B1: ") + Treatments(QStringLiteral("B1"));
  lines << QStringLiteral("modified: ") + (road->IsModelModified() ? QStringLiteral("yes") : QStringLiteral("no"));
  QString text = PrintJob(folder + QStringLiteral("/job.pdf"));
  text.remove(u' ');
  text.replace(u'\n', u'|');
  lines << QStringLiteral("schedule: ") + text;
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/treatments.txt"), lines));
}

}  // namespace
