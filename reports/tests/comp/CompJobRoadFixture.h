#pragma once
// A job made as a user makes one: a new job over the default libraries
// written to a database folder and read from it, its members added, saved
// and opened again by a fresh reader (or by a new process of the test
// program, as a user opens it the next day), then printed to PDF and read
// back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <memory>

#include "../../../beamcolumn/tests/engine/driver/ConcreteBeamBuild.h"
#include "../../../model/tests/NewProcess.h"
#include "../../../beamcolumn/tests/support/SteelMarkBuild.h"
#include "CompReportDrawers.h"
#include "DidudiReportDrawers.h"
#include "DefaultMaterialData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "PrintCompSchedule.h"
#include "ReportsTestSupport.h"
#include "SteelSupportGrade.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskInputCheck.h"
#include "VeskJobModules.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskReportSelection.h"
#include "VeskSteelMaterialCollection.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"
#include "ZudoVevezoRegistration.h"

namespace reports_test {

class JobRoadPrintFixture : public ::testing::Test, public ReportRunFixture {
 protected:
  void SetUp() override {
    RegisterBeamColumnClasses();
    RegisterCompReportDrawers(table);
    RegisterCompScheduleDrawer(table);
    // In the new process the job is the one the first process saved.
    const QString root = InNewProcess() ? new_process::InNewProcess() : dir.path();
    folder = root + QStringLiteral("/job/");
    db = root + QStringLiteral("/database/");
    if (InNewProcess()) {
      settings.setDataBaseSystemPath(db);
      return;
    }
    QDir().mkpath(folder);
    QDir().mkpath(db);
    CreateDefaultLibraryFiles(db);
    settings.setDataBaseSystemPath(db);
    made = CreateModel(nullptr, &settings, nullptr, QStringLiteral("Job"), folder, db);
  }
  void TearDown() override { ClearInputErrors(); }

  VeskCompModelClass& Comp() const { return *dynamic_cast<VeskCompModelClass*>((job ? job : made)->compModel()); }
  // A steel mark of the span text on the new job (SteelMarkBuild.h).
  VeskCompMemberClass* AddSteelMark(const QString& mark, const QString& spans, const QString& size) {
    return steel_mark_build::AddSteelMark(*made, mark, spans, size, &settings);
  }
  // A steel mark of another series and grade, w kN/m on it in load case A.
  VeskCompMemberClass* AddLoadedSteelMark(const QString& mark, const QString& spans, const QString& series,
                                          const QString& size, const QString& grade, double w) {
    VeskCompMemberClass* m = AddSteelMark(mark, spans, size);
    m->materialData()->steelData()->SetNamesFromRecord(series, size, grade);
    m->materialData()->steelData()->FixUp();
    concrete_beam_build::AddMemberLoad(*m, QStringLiteral("A"), QStringLiteral("U"), QString::number(w));
    return m;
  }
  // A timber mark of the library's material, grade and size, on the steel
  // supports of a steel mark.
  VeskCompMemberClass* AddTimberMark(const QString& mark, const QString& spans, const QString& material,
                                     const QString& grade, int depth, int width) {
    VeskCompMemberClass* m = AddSteelMark(mark, spans, QStringLiteral("310UB40.4"));
    ChooseTimber(*m, material, grade, depth, width);
    return m;
  }
  // The member's spans of the library's timber material, grade and size.
  static void ChooseTimber(VeskCompMemberClass& m, const QString& material, const QString& grade, int depth, int width) {
    VeskCompMaterialDataClass* d = m.materialData();
    d->setSpanMaterialType(smt_Timber);
    MemberSpanTimberDataClass* t = d->timberData();
    t->timberData.TimberMaterialName.Assign(material);
    t->timberData.TimberGradeName.Assign(grade);
    t->timberData.DepthDimensionName.Assign(QString::number(depth));
    t->timberData.WidthDimensionName.Assign(QString::number(width));
    t->FixUp();
  }
  // The beam "R1", 250UB31.4 over 6000 on pins with its self weight, 0.9
  // kN/m of G and 1.5 of Q, and the column of the mark, 200UC46.2 4000
  // high with its self weight, taking R1's reaction 1 as its axial load in
  // every combination ("All").
  VeskCompMemberClass* AddColumnOnBeam(const QString& column) {
    VeskCompMemberClass* r1 = AddSteelMark(QStringLiteral("R1"), QStringLiteral("6000"), QStringLiteral("250UB31.4"));
    r1->CreateDefaultLoad();
    concrete_beam_build::AddMemberLoad(*r1, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("0.9"));
    concrete_beam_build::AddMemberLoad(*r1, QStringLiteral("2"), QStringLiteral("U"), QStringLiteral("1.5"));
    VeskCompMemberClass* c = AddSteelMark(column, QStringLiteral("4000"), QStringLiteral("200UC46.2"));
    c->materialData()->steelData()->SetNamesFromRecord(QStringLiteral("Universal Columns"), QStringLiteral("200UC46.2"),
                                                       QStringLiteral("300"));
    c->materialData()->steelData()->FixUp();
    c->setIsColumn(true);
    c->CreateDefaultLoad();
    concrete_beam_build::AddMemberLoad(*c, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("R>1R1"));
    return c;
  }
  // The cantilever "r -<length>" of 310UB40.4 (2700 unless said), P kN on
  // the top flange at its tip, its root marked fully restrained.
  VeskCompMemberClass* AddCantilever(const QString& mark, double P, int length = 2700) {
    VeskCompMemberClass* m = AddSteelMark(mark, QStringLiteral("r -") + QString::number(length), QStringLiteral("310UB40.4"));
    concrete_beam_build::AddMemberLoad(*m, QStringLiteral("A"), QStringLiteral("P"), QString::number(P),
                                       QString::number(length));
    m->RecalculateRestraints();
    VeskCompMemberRestraintClass* root = m->GetRestraintOnDistance(1, 0);
    EXPECT_NE(root, nullptr);
    if (root) {
      root->setTopType(mrt_Full);
      root->setBottomType(mrt_Full);
    }
    return m;
  }
  // Lateral restraints of both flanges at each distance, as the restraint
  // dialog leaves them.
  static void RestrainAt(VeskCompMemberClass& m, std::initializer_list<double> at) {
    for (double x : at) {
      VeskCompMemberRestraintClass* r = m.CreateAndAddRestraint(TPoint3D{float(x), 0, 0}, 1);
      r->setTopType(mrt_Full);
      r->setBottomType(mrt_Full);
    }
    m.restraintData()->setIsDefined(true);
  }
  // A carport portal read from a frame text file (posts 2400 high, the beam
  // B1 over 3600 between nodes 2 and 3) whose DEAD case puts 2.0 kN/m on
  // B1 and moves node 3 settleY mm along global Y, the frame's creep factor
  // creep; its frame mark and B1 designed from it as the mark, 391 x 82
  // GL18, as the frame member editor makes it. The file is written to the
  // test's folder, which a new process of the test shares.
  VeskCompMemberClass* AddFrameBeam(const QString& frameMark, const QString& mark, double settleY, double creep) {
    const QString file = dir.path() + u'/' + frameMark + QStringLiteral(".txt");
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return nullptr;
    f.write("Carport portal\n"
            "JOINTS\n3\n     1       0.000       0.000       0.000\n     2       0.000       2.400       0.000\n"
            "     3       3.600       2.400       0.000\n"
            "MEMBERS\n2\n    C1     1     2           0       90.00               391x82\n"
            "    B1     2     3           0        0.00               391x82\n"
            "SECTIONS\n1\n1\n391x82                 1 2 3 4 5 6 7 8 9\n"
            "RESTRAINTS\n2\n     1     1     1     1     1     1     1     1\n     2     3     1     1     1     0     0     0\n"
            "LOADS\n1\nLOAD CASE\nDEAD\nJOINT LOAD\n0\nMEMBER LOAD\n1\n     1    B1 14 0.000 0.000 -2.0 -2.0\n"
            "RESULTS\nDEAD (Linear)\nDISPLACEMENTS AND REACTIONS\n"
            "1 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n2 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n");
    f.write(QStringLiteral("3 0.0 %1 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n").arg(settleY, 0, 'f', 1).toLatin1());
    f.write("MEMBER ACTIONS\nC1 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n"
            "B1 0.0 3.6 0.0 0.0 0.0 0.0 0.0 -3.6 0.0 0.0 0.0 0.0\n");
    f.close();
    VeskCompFrameModelClass* fm = Comp().CreateAndAddFrameModel(fmt_MultiFrame);
    fm->setSourceFile(file);
    if (!fm->LoadDataFromFile(nullptr) || !fm->GetLoadCombination(1) || !fm->GetLoadCombination(1)->GetFrameLoad(1) ||
        !fm->GetMemberSpanByName(QStringLiteral("B1")))
      return nullptr;
    fm->GetLoadCombination(1)->GetFrameLoad(1)->setApply(true);
    fm->setFrameCreepFactor(creep);
    Comp().setCurrentFrameModel(fm);
    fm->SetSpansSelected(false);
    fm->GetMemberSpanByName(QStringLiteral("B1"))->setSelected(true);
    fm->UpdateSelectedItems();
    VeskCompMemberClass* frame = Comp().CreateAndAddCompMember(false);
    frame->setMarkName(frameMark);
    frame->setMemberType(mt_CompFrame);
    frame->CreateDefaultLoad();
    frame->UpdateDefaultData(&settings);
    frame->setFrameModel(fm);
    VeskCompMemberClass* beam = Comp().CreateAndAddCompMember(false);
    beam->setMarkName(mark);
    beam->setMemberType(mt_CompFrameAltGeo);
    beam->UpdateDefaultData(&settings);
    beam->setFrameModel(fm);
    beam->setSourceMember(frame);
    fm->UpdateMemberData(beam, true);
    fm->UpdateMemberLoadData(*beam, &settings);
    beam->UpdateDefaultSupportMaterialData(true, &settings);
    beam->UpdateDefaultRestraintsData(true, &settings);
    beam->UpdateDefaultRigidData(true, &settings);
    ChooseTimber(*beam, QStringLiteral("Glulam"), QStringLiteral("GL18"), 391, 82);
    beam->restraintData()->setIsDefined(true);
    return beam;
  }
  // Saved, closed and opened again; every mark to be calculated and printed.
  bool Reopen() {
    made->SaveToFileAll(folder + QStringLiteral("Job"), nullptr);
    made.reset();
    return OpenSaved();
  }
  // The saved job read from its folder; every mark to be calculated and
  // printed.
  bool OpenSaved() {
    job = LoadJobModel(false, db, QString(), &settings, nullptr, nullptr, QStringLiteral("Job"), folder);
    if (!job || !dynamic_cast<VeskCompModelClass*>(job->compModel())) return false;
    for (VeskJobModuleSet module : JobModuleReadOrder)
      if (VeskCommonBaseModelClass* other = job->moduleModel(module))
        for (int i = 1; i <= other->numberOfMembers(); ++i) other->GetMember(i)->setCurrPrintToComps(true);
    for (int i = 1; i <= Comp().numberOfMembers(); ++i) {
      auto* m = Mark(i);
      m->compData.ValidateMaterials = true;
      m->SetToCalculate();
    }
    return true;
  }
  // True in the new process a test runs itself in (PagesInNewProcess): the
  // test makes no job there, and returns once the pages are printed.
  static bool InNewProcess() { return !new_process::InNewProcess().isEmpty(); }
  // The job saved and opened by a new process of this test program, every
  // mark calculated and the reports printed to PDF there; the pages read
  // back, page by page, and whether each mark was designed ("designed <mark>"
  // in designed). In the new process it prints and tells, and the test then
  // returns.
  // beforePrinting runs on the opened job before it prints there.
  PdfPages PagesInNewProcess(std::initializer_list<ReportTypeSet> reports, QMap<QString, QString>* told = nullptr,
                             ReportTypeSet group = rt_Comp, const std::function<void()>& beforePrinting = {}) {
    PdfPages pdf;
    if (InNewProcess()) {
      if (!OpenSaved()) {
        ADD_FAILURE() << "the saved job does not open";
        return pdf;
      }
      if (beforePrinting) beforePrinting();
      pdf = PrintPages(reports, nullptr, group);
      QFile::remove(NewProcessPdfPath());
      QFile::copy(PdfPath(), NewProcessPdfPath());
      new_process::Tell(QStringLiteral("pages"), QString::number(pdf.texts.size()));
      for (int i = 0; i < pdf.texts.size(); ++i) new_process::Tell(QStringLiteral("page ") + QString::number(i), pdf.texts[i]);
      for (int i = 1; i <= Comp().numberOfMembers(); ++i)
        new_process::Tell(QStringLiteral("designed ") + Mark(i)->markName(), Mark(i)->calculated() ? "1" : "0");
      return pdf;
    }
    made->SaveToFileAll(folder + QStringLiteral("Job"), nullptr);
    const QMap<QString, QString> said = new_process::RunInNewProcess(dir.path());
    const int pages = said.value(QStringLiteral("pages")).toInt();
    for (int i = 0; i < pages; ++i) pdf.texts << said.value(QStringLiteral("page ") + QString::number(i));
    if (told) *told = said;
    return pdf;
  }
  // The PDF file the new process of PagesInNewProcess printed, in the
  // first process's folder.
  QString NewProcessPdfPath() const {
    return (InNewProcess() ? new_process::InNewProcess() : dir.path()) + QStringLiteral("/printed.pdf");
  }
  VeskCompMemberClass* Mark(int i) const { return dynamic_cast<VeskCompMemberClass*>(Comp().GetMember(i)); }
  // The next print starts from nothing ticked.
  void NextPrint() {
    settings.reportSelect()->SetDefaults();
    settings.reportSelect()->SelectAll(false);
  }
  // The reports printed for the job's marks; the pages' text, one string.
  QString Print(std::initializer_list<ReportTypeSet> reports, bool* passed = nullptr) {
    QString text;
    for (const QString& page : PrintPages(reports, passed).texts) text += page;
    return text;
  }
  // The same, page by page.
  PdfPages PrintPages(std::initializer_list<ReportTypeSet> reports, bool* passed = nullptr, ReportTypeSet group = rt_Comp) {
    settings.systemData.PrintingJobSummary = true;
    for (ReportTypeSet t : reports) AddItem(group, t, ReportTypeName(t));
    TReportRun run = NewRun();
    // The job opened, else the one being made.
    run.model = job ? job.get() : made.get();
    const bool ok = PrintReportPasses(screen, run, false, table);
    if (passed) *passed = ok;
    // ZURI_SCREENSHOT_DIR: a picture of every page for a person to look at.
    if (const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR"); !shots.isEmpty()) {
      std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
      const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
      for (int i = 0; doc && i < doc->numPages(); ++i)
        doc->page(i)->renderToImage(100, 100).save(shots + u'/' + QString::fromLatin1(test->name()) +
                                                   QString::number(i) + QStringLiteral(".png"));
    }
    return ReadPdf(PdfPath());
  }

  QString folder, db;
  std::unique_ptr<VeskModelClass> made, job;
};

// The same road with the slab module's classes and report drawers.
class SlabJobRoadPrintFixture : public JobRoadPrintFixture {
 protected:
  void SetUp() override {
    RegisterSlabClasses();
    RegisterDidudiReportDrawers(table);
    JobRoadPrintFixture::SetUp();
  }
  // A slab as the slab window adds one: thickness and span in mm, the
  // number of spans, the added dead and the live load in kPa.
  ZudoVevezoMemberClass* AddSlab(const QString& mark, int thickness, int span, int spans, double dead, double live) {
    auto* slabs = dynamic_cast<ZudoVevezoModelClass*>(made->didudiModel());
    if (!slabs) return nullptr;
    ZudoVevezoMemberClass* s = slabs->CreateAndAddSlabMember();
    s->setMarkName(mark);
    s->setThickness(thickness);
    s->setSpanLength(span);
    s->setNumberOf(spans);
    s->setDeadLoad(dead);
    s->setLiveLoad(live);
    return s;
  }
};

}  // namespace reports_test
