// Whole jobs printed to PDF through the report dispatcher and read back:
// the committed example job, and jobs with members that fail or cannot be
// calculated.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "CompReportDrawers.h"
#include "DefaultMaterialData.h"
#include "ReportsTestSupport.h"
#include "VeskCompMember.h"
#include "VeskCompModelLoad.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskJobModules.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"

using namespace reports_test;

namespace {

// The example job opened as a user's job: the default libraries and the
// job's precast section in the database folder, the committed model file.
class PrintedExampleJob : public ::testing::Test, public ReportRunFixture {
 protected:
  void SetUp() override {
    RegisterBeamColumnClasses();
    RegisterCompReportDrawers(table);
    const QString database = dir.filePath(QStringLiteral("database/"));
    QDir().mkpath(database);
    CreateDefaultLibraryFiles(database);
    settings.setDataBaseSystemPath(database);
    job = std::make_unique<VeskModelClass>(nullptr);
    job->LoadJobLibraries(database, false, &settings, nullptr);
    comp_test_job::AddPrecastLibraryData(*job->materialLibraries());
    std::unique_ptr<VeskCompModelClass> model =
        LoadCompModelFile(job.get(), database, QStringLiteral(ZURI_EXAMPLES_DIR "/ThreeBeams/"),
                          QStringLiteral("ThreeBeams"), nullptr, &settings);
    comp = model.get();
    job->setModuleModel(jm_Comp, std::move(model));
    FixUpModuleModelAfterLoading(comp, database, nullptr, true, &settings);
    job->RenumberComponents();
    job->FixUp();
    settings.systemData.PrintingJobSummary = true;
    for (int i = 1; i <= comp->numberOfMembers(); ++i)
      dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i))->setCurrPrintToComps(true);
  }
  bool PrintJob(std::initializer_list<ReportTypeSet> reports) {
    for (ReportTypeSet t : reports)
      AddItem(t == rt_ReportContents ? rt_Report : rt_Comp, t, ReportTypeName(t));
    TReportRun run = NewRun();
    run.model = job.get();
    const bool ok = PrintReportPasses(screen, run, false, table);
    SavePages();
    return ok;
  }
  // ZURI_SCREENSHOT_DIR: a picture of every page for a person to look at.
  void SavePages() const {
    const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
    if (shots.isEmpty()) return;
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    for (int i = 0; doc && i < doc->numPages(); ++i)
      doc->page(i)->renderToImage(100, 100).save(shots + u'/' + QString::fromLatin1(test->name()) +
                                                  QString::number(i) + QStringLiteral(".png"));
  }
  // The committed file leaves its supports without a material; each beam
  // sits on supports of its own family: F27 seasoned softwood, the steel
  // library's first support grade, N32.
  void SeatExampleSupports() {
    VeskMaterialCollectionClass* libraries = job->materialLibraries();
    for (int i = 1; i <= comp->numberOfMembers(); ++i) {
      auto* m = dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i));
      const SpanMaterialTypeSet family = m->materialData()->spanMaterialType();
      for (int k = 1; k <= m->GetNumberOfMemberXYSupports(true); ++k) {
        VeskCompSupportMaterialClass* s = m->GetMemberXYSupport(true, k)->material();
        s->supportData.MaterialType = family;
        s->supportData.TimberMaterialName.Assign(QStringLiteral("Seasoned Softwood"));
        s->supportData.TimberGradeName.Assign(QStringLiteral("F27"));
        if (libraries->steelCollection()->numberOfSupportGrades() > 0)
          s->supportData.SteelGradeName.Assign(libraries->steelCollection()->GetSupportGrade(1)->name());
        s->supportData.ConcreteGradeName.Assign(QStringLiteral("N32"));
        s->FixUp();
      }
      m->SetToCalculate();
    }
  }
  static QString Flat(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

  std::unique_ptr<VeskModelClass> job;
  VeskCompModelClass* comp = nullptr;
};

TEST_F(PrintedExampleJob, PrintsEveryReport) {
  settings.systemData.PrintSummaryFirst = true;
  ASSERT_EQ(comp->numberOfMembers(), 3);
  SeatExampleSupports();
  for (int i = 1; i <= 3; ++i) {
    ClearInputErrors();
    auto* m = dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i));
    comp->CalculateMember(nullptr, m, true, false, &settings, nullptr);
    std::cout << i << " calc " << m->calculated() << " codes ";
    for (int c : InputErrorCodes.Codes()) std::cout << c << " ";
    std::cout << "\n";
  }
  for (const auto& msg : messages.records()) std::cout << "MSG " << msg.Text.toStdString() << "\n";
  ASSERT_TRUE(PrintJob({rt_CompCalculation, rt_CompCriticalCalculation, rt_ReportContents}));
  const PdfPages pdf = ReadPdf(PdfPath());
  for (const QString& t : pdf.texts) std::cout << "=====\n" << t.toStdString() << "\n";
}

}  // namespace
