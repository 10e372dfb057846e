// A job printed, backed up and restored from its backup into a fresh
// folder in a new process, as on another machine: it prints as the job did.
// The job's pages print files from a folder of their own: the frame model's
// file and picture, the sections' pictures of two beams (an SVG picture and
// a DXF drawing, each linking a picture from a folder below its own), a
// footing's picture and its mark's picture, and a picture on the beam/column
// module's own form. The backup kept the frame file alone, so the restored
// job printed without every one of those pictures.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "../../../footing/tests/FootingTestSoil.h"
#include "../../../model/tests/NewProcess.h"
#include "comp/CompJobRoadFixture.h"
#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuReportPages.h"
#include "DodeDizuSoilStrataData.h"
#include "MemberSpanSteelData.h"
#include "PrintCompFrameSummary.h"
#include "PrintFootSchedule.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMemberSpan.h"
#include "VeskJobFiles.h"
#include "VeskMemberSchedule.h"
#include "VeskViewData.h"
#include "ZuviVeduvFormReportDrawers.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvRegistration.h"

using namespace reports_test;

namespace {

// The pictures of a PDF file: the bytes of each image XObject's stream
// with its size, as Qt's writer embeds them, sorted.
QStringList PdfPictures(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray pdf = f.readAll();
  QStringList pictures;
  for (qsizetype at = 0; (at = pdf.indexOf("/Subtype /Image", at)) >= 0; ++at) {
    const qsizetype begin = pdf.lastIndexOf("<<", at), end = pdf.indexOf("stream", at);
    if (begin < 0 || end < 0) continue;
    const QByteArray dictionary = pdf.mid(begin, end - begin);
    const qsizetype length = dictionary.indexOf("/Length ");
    if (length < 0) continue;
    const qsizetype n = dictionary.mid(length + 8).split(' ').first().split('\n').first().trimmed().toLongLong();
    const qsizetype data = pdf.indexOf('\n', end) + 1;
    const auto number = [&](const char* key) {
      const qsizetype k = dictionary.indexOf(key);
      return k < 0 ? QByteArray()
                   : dictionary.mid(k + qsizetype(qstrlen(key))).trimmed().split(' ').first().split('/').first().trimmed();
    };
    pictures << QStringLiteral("%1 x %2 %3")
                    .arg(QString::fromLatin1(number("/Width")), QString::fromLatin1(number("/Height")),
                         QString::fromLatin1(QCryptographicHash::hash(pdf.mid(data, n), QCryptographicHash::Sha256).toHex()));
  }
  pictures.sort();
  return pictures;
}

bool WritePicture(const QString& file, const QColor& colour, const QSize& size) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.fillRect(QRect(QPoint(size.width() / 4, size.height() / 4), size / 2), colour);
  p.end();
  return picture.save(file);
}

bool WriteText(const QString& file, const QByteArray& text) {
  QFile f(file);
  return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// An I section drawn as an SVG picture: the flanges' photograph below its
// folder, the web coloured by its style sheet.
constexpr char kSectionSvg[] =
    "<?xml version=\"1.0\"?>\n<?xml-stylesheet type=\"text/css\" href=\"styles/section.css\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100\" "
    "height=\"100\" viewBox=\"0 0 100 100\"><rect class=\"web\" x=\"45\" y=\"10\" width=\"10\" height=\"80\"/>"
    "<image x=\"10\" y=\"0\" width=\"80\" height=\"10\" xlink:href=\"img/flange.png\"/>"
    "<image x=\"10\" y=\"90\" width=\"80\" height=\"10\" xlink:href=\"img/flange.png\"/></svg>";

// A section drawn in DXF: its outline and the photograph of its web below
// its folder, as an image of 3 x 6 pixels each 10 units square.
constexpr char kSectionDxf[] =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n30\n20\n0\n10\n30\n20\n60\n10\n0\n20\n60\n"
    "0\nIMAGE\n5\n2A\n8\n0\n10\n0\n20\n0\n30\n0\n11\n10\n21\n0\n31\n0\n12\n0\n22\n10\n32\n0\n13\n3\n23\n6\n340\n2B\n70\n7\n"
    "0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nIMAGEDEF\n5\n2B\n1\nimg/web.png\n10\n3\n20\n6\n0\nENDSEC\n0\nEOF\n";

class JobBackupPrints : public JobRoadPrintFixture {
 protected:
  void SetUp() override {
    // The module's own forms are the front-page library's pages.
    RegisterFrontPagesClasses();
    JobRoadPrintFixture::SetUp();
    RegisterFootingClasses();
    RegisterCompFrameSummaryDrawer(table);
    RegisterFootScheduleDrawer(table);
    RegisterFootReportDrawers(table);
    RegisterFrontReportDrawers(table);
  }
  DodeDizuModelClass& Foot() const { return *dynamic_cast<DodeDizuModelClass*>((job ? job : made)->footModel()); }
  ZuviVeduvPageCollectionClass* CompForms() const {
    return dynamic_cast<ZuviVeduvPageCollectionClass*>(Comp().pageCollection());
  }
  // The beams' calculations and schedule, the frame summary, the footing's
  // calculation and schedule and the module's own form of the job open,
  // chosen for the print as a user ticks them; the PDF file's pages' text.
  QStringList PrintJob() {
    for (int i = 1; i <= Comp().numberOfMembers(); ++i) {
      Mark(i)->setCurrPrintToComps(true);
      Mark(i)->setCurrPrintToSched(true);
      Mark(i)->compData.ValidateMaterials = true;
      Mark(i)->SetToCalculate();
    }
    Comp().GetFrameModel(1)->setCurrPrintToComps(true);
    for (int i = 1; i <= Foot().numberOfMembers(); ++i) {
      Foot().GetFootMember(i)->setCurrPrintToSched(true);
      Foot().GetFootMember(i)->setCurrPrintToComps(true);
    }
    CompForms()->GetPage(1)->setCurrPrintToComps(true);
    NextPrint();
    settings.systemData.PrintingJobSummary = true;
    AddItem(rt_Comp, rt_CompCalculation, QStringLiteral("Calculations"));
    AddItem(rt_Comp, rt_CompSchedule, QStringLiteral("Member schedule"));
    AddItem(rt_Comp, rt_CompFrameSummary, QStringLiteral("Imported frame summary"));
    AddItem(rt_Foot, rt_FootCalculation, QStringLiteral("Footing calculations"));
    AddItem(rt_Foot, rt_FootSchedule, QStringLiteral("Footing schedule"));
    AddItem(rt_STD, rt_STDExtra, QStringLiteral("Extra forms"));
    TReportRun run = NewRun();
    run.model = job.get();
    EXPECT_TRUE(PrintReportPasses(screen, run, false, table));
    return ReadPdf(PdfPath()).texts;
  }
};

// The parent makes the job as a user does (its pictures chosen from the
// folder "pic"), prints and backs it up, then takes the job's folder and
// "pic" away; its new process restores the backup into a fresh folder as
// the suite's restore does (the job's files, then those it reads missing
// where they were), opens and prints it. The pages name the job's file and
// the frame file with their folders, three letters each ("job" and "pic",
// restored into "new"), so they are set alike; the texts match word for
// word with those names aside, the pictures byte for byte.
TEST_F(JobBackupPrints, ABackupRestoredInAFreshFolderPrintsAsTheJobDid) {
  if (const QString root = new_process::InNewProcess(); !root.isEmpty()) {
    const QString backup = root + QStringLiteral("/backup/"), fresh = root + QStringLiteral("/new/");
    ASSERT_TRUE(QDir().mkpath(fresh));
    settings.SetLastFileData(fresh, QStringLiteral("Job"));
    CopyJobFiles(backup, QStringLiteral("Job"), fresh, false);
    job = LoadJobModel(false, db, QString(), &settings, nullptr, nullptr, QStringLiteral("Job"), fresh);
    ASSERT_TRUE(job);
    const VeskReadFilesCopy restored = RestoreJobReadFiles(job->JobReadFiles(), backup, fresh);
    new_process::Tell(QStringLiteral("restored"), QString::number(restored.copied.size()));
    new_process::Tell(QStringLiteral("left out"), QString::number(restored.leftOut.size()));
    job = LoadJobModel(false, db, QString(), &settings, nullptr, nullptr, QStringLiteral("Job"), fresh);
    ASSERT_TRUE(job);
    new_process::Tell(QStringLiteral("texts"), PrintJob().join(QStringLiteral("\f")));
    ASSERT_TRUE(QFile::copy(PdfPath(), root + QStringLiteral("/restored.pdf")));
    return;
  }
  settings.SetLastFileData(folder, QStringLiteral("Job"));
  const QString site = dir.path() + QStringLiteral("/pic/");
  for (const char* sub : {"img", "styles"}) ASSERT_TRUE(QDir().mkpath(site + QLatin1String(sub)));
  const QString frameFile = QFileInfo(QStringLiteral(__FILE__))
                                .dir()
                                .absoluteFilePath(QStringLiteral("../../../beamcolumn/tests/data/frame/frame_multi.txt"));
  ASSERT_TRUE(QFile::copy(frameFile, site + QStringLiteral("portal.txt")));
  // Each picture of its own size, to be told apart in the PDF file.
  const struct {
    const char* name;
    QColor colour;
    QSize size;
  } pictures[] = {{"portal.png", Qt::red, {300, 150}},  {"pad.png", Qt::blue, {200, 200}},
                  {"img/flange.png", Qt::darkGreen, {40, 20}}, {"img/web.png", Qt::darkCyan, {30, 60}},
                  {"mark.png", Qt::magenta, {50, 80}},  {"form.png", Qt::darkYellow, {70, 50}}};
  for (const auto& p : pictures) ASSERT_TRUE(WritePicture(site + QLatin1String(p.name), p.colour, p.size)) << p.name;
  ASSERT_TRUE(WriteText(site + QStringLiteral("section.svg"), kSectionSvg));
  ASSERT_TRUE(WriteText(site + QStringLiteral("styles/section.css"), ".web { fill: #804000 }"));
  ASSERT_TRUE(WriteText(site + QStringLiteral("web.dxf"), kSectionDxf));

  VeskCompFrameModelClass* frame = Comp().CreateAndAddFrameModel(fmt_MultiFrame);
  frame->setName(QStringLiteral("PORTAL"));
  frame->setSourceFile(site + QStringLiteral("portal.txt"));
  ASSERT_TRUE(frame->LoadDataFromFile(&settings));
  frame->setImageFile(site + QStringLiteral("portal.png"));
  frame->setViewFlag(fvf_ShowDrawing, true);
  frame->setPrintDesignedMembersOnly(false);
  // Two beams on the member schedule that shows sections: B1's spans share
  // its section, drawn from the SVG picture; B2's spans have sections of
  // their own, its first drawn from the DXF drawing. Each is chosen for the
  // span as the section dialog does (its folder with a separator, and its
  // name).
  VeskMemberScheduleClass* beams = Comp().CreateAndAddMemberSchedule();
  beams->setName(QStringLiteral("BEAMS"));
  beams->viewData()->setShowCrossSections(true);
  VeskCompMemberClass* b1 = AddSteelMark(QStringLiteral("B1"), QStringLiteral("4000"), QStringLiteral("310UB40.4"));
  VeskCompMemberClass* b2 = AddSteelMark(QStringLiteral("B2"), QStringLiteral("3000 3000"), QStringLiteral("310UB40.4"));
  b2->setApplyMaterialToAllSpans(false);
  for (VeskCompMemberClass* b : {b1, b2}) {
    concrete_beam_build::AddMemberLoad(*b, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("2"));
    b->setMemberSchedule(beams);
    b->setPrintToSched(true);
  }
  const auto choose = [&](VeskCompMaterialDataClass* section, const char* name) {
    section->setCrossSectionPath(site);
    section->setCrossSectionName(QLatin1String(name));
  };
  choose(b1->GetMemberSpan(1)->materialData(), "section.svg");
  ASSERT_NE(b2->GetMemberSpan(1)->materialData(), b2->materialData());
  choose(b2->GetMemberSpan(1)->materialData(), "web.dxf");
  // The module's own form with a picture on it, placed as the page editor
  // places one.
  ZuviVeduvPageCollectionClass* forms = CompForms();
  ASSERT_TRUE(forms);
  ZuviVeduvPageClass* form = forms->CreateAndAddPage();
  form->setName(QStringLiteral("Site photo"));
  form->FixUp();
  auto photo = std::make_unique<ZuviVeduvPageImageClass>(form->pageData()->activeLayer());
  photo->setFileName(site + QStringLiteral("form.png"));
  photo->SetBounds(50, 200, 140, 100);
  form->pageData()->activeLayer()->AddChild(std::move(photo));
  Comp().SetModified();
  // The footing: its picture on the schedule, its mark's picture on its
  // calculation page; 1500 square under 200 kN at 150 mm, which designs.
  VeskMemberScheduleClass* schedule = Foot().CreateAndAddMemberSchedule();
  schedule->setName(QStringLiteral("GF"));
  schedule->viewData()->setShowCrossSections(true);
  auto* pad = static_cast<DodeDizuMemberClass*>(Foot().CreateAndAddMember(false));
  pad->setMarkName(QStringLiteral("F1"));
  pad->setMemberSchedule(schedule);
  pad->setPrintToSched(true);
  pad->setPrintToComps(true);
  pad->setCrossSectionPath(site);
  pad->setCrossSectionName(QStringLiteral("pad.png"));
  pad->setMemberBitmap(site + QStringLiteral("mark.png"));
  pad->setFootSoil(footing_test::TestSoil(*Foot().soilStrataData(), 150, 20, 30));
  pad->setFootingType(est_Square);
  pad->setFoundingDepth(600);
  pad->setFootingDepth(600);
  pad->setMinBredth(1500);
  DodeDizuAdditionalLoadClass* load = pad->CreateAndAddLoadCollection()->CreateAndAddAdditionalLoad();
  load->setForce(200);
  load->setUseGravityForce(true);
  load->setHOffset(150);
  Foot().SetModified();
  ASSERT_TRUE(Reopen());
  const QStringList printed = PrintJob();
  for (int i = 1; i <= Comp().numberOfMembers(); ++i) EXPECT_TRUE(Mark(i)->calculated()) << i;
  EXPECT_TRUE(Foot().GetFootMember(1)->calculated());
  const QStringList shown = PdfPictures(PdfPath());
  for (const auto& p : pictures)
    EXPECT_TRUE(shown.filter(QStringLiteral("%1 x %2 ").arg(p.size.width()).arg(p.size.height())).size() > 0)
        << p.name << " is printed:\n" << shown.join(u'\n').toStdString();

  // The backup, as the suite's Backup Project makes it.
  const QString backup = dir.path() + QStringLiteral("/backup/");
  ASSERT_TRUE(QDir().mkpath(backup));
  const QStringList jobFiles = BackupJob(folder, QStringLiteral("Job"), backup, false);
  EXPECT_TRUE(BackupJobReadFiles(job->JobReadFiles(), backup, QStringLiteral("Job"), jobFiles).leftOut.isEmpty());
  const char* kept[] = {"portal.txt", "portal.png",    "pad.png",     "mark.png",           "form.png",
                        "section.svg", "img/flange.png", "web.dxf", "img/web.png", "styles/section.css"};
  for (const char* file : kept) EXPECT_TRUE(QFileInfo::exists(backup + QLatin1String(file))) << file;
  // Another machine: the job's folder and the pictures' are not there.
  ASSERT_TRUE(QDir(site).removeRecursively());
  ASSERT_TRUE(QDir(folder).removeRecursively());
  const QMap<QString, QString> told = new_process::RunInNewProcess(dir.path());
  EXPECT_EQ(told.value(QStringLiteral("restored")), QString::number(std::size(kept)));
  EXPECT_EQ(told.value(QStringLiteral("left out")), QStringLiteral("0"));
  // The words as they read: poppler counts the spaces before a text set to
  // the right by where it starts, which the folders' letters move.
  const auto aside = [](QString text) {
    for (const char* name : {"/job/", "/pic/", "/new/"}) text.replace(QLatin1String(name), QLatin1String("/<folder>/"));
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) line = line.simplified();
    return lines.join(u'\n');
  };
  EXPECT_EQ(aside(told.value(QStringLiteral("texts"))), aside(printed.join(QStringLiteral("\f"))));
  EXPECT_EQ(PdfPictures(dir.path() + QStringLiteral("/restored.pdf")), shown);
}

}  // namespace
