// A job printed, backed up and restored from its backup into a fresh
// folder in a new process, as on another machine: it prints as the job did.
// The job's frame model reads its frame file and its picture, and a
// footing its picture, from a folder of their own; the backup kept the
// frame file alone, so the restored job's frame summary and footing
// schedule printed without their pictures.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "../../../model/tests/NewProcess.h"
#include "comp/CompJobRoadFixture.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "PrintCompFrameSummary.h"
#include "PrintFootSchedule.h"
#include "VeskCompFrameModel.h"
#include "VeskJobFiles.h"
#include "VeskMemberSchedule.h"
#include "VeskViewData.h"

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
      return k < 0 ? QByteArray() : dictionary.mid(k + qsizetype(qstrlen(key))).trimmed().split(' ').first().split('/').first();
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

class JobBackupPrints : public JobRoadPrintFixture {
 protected:
  void SetUp() override {
    JobRoadPrintFixture::SetUp();
    RegisterFootingClasses();
    RegisterCompFrameSummaryDrawer(table);
    RegisterFootScheduleDrawer(table);
  }
  DodeDizuModelClass& Foot() const { return *dynamic_cast<DodeDizuModelClass*>((job ? job : made)->footModel()); }
  // The frame summary and the footing schedule of the job open, chosen for
  // the print as a user ticks them; the PDF file's pages' text.
  QStringList PrintFrameAndFootings() {
    Comp().GetFrameModel(1)->setCurrPrintToComps(true);
    for (int i = 1; i <= Foot().numberOfMembers(); ++i) Foot().GetFootMember(i)->setCurrPrintToSched(true);
    NextPrint();
    AddItem(rt_Comp, rt_CompFrameSummary, QStringLiteral("Imported frame summary"));
    AddItem(rt_Foot, rt_FootSchedule, QStringLiteral("Footing schedule"));
    TReportRun run = NewRun();
    run.model = job.get();
    EXPECT_TRUE(PrintReportPasses(screen, run, false, table));
    return ReadPdf(PdfPath()).texts;
  }
};

// The parent makes, prints and backs the job up, then takes the frame
// file's and the pictures' folder away; its new process restores the
// backup into a fresh folder as the suite's restore does (the job's files,
// then those it reads missing where they were), opens and prints it. The
// pages name the job's file and the frame file with their folders, three
// letters each ("job" and "pic", restored into "new"), so they are set
// alike; the texts match word for word with those names aside, the
// pictures byte for byte.
TEST_F(JobBackupPrints, ABackupRestoredInAFreshFolderPrintsAsTheJobDid) {
  if (const QString root = new_process::InNewProcess(); !root.isEmpty()) {
    const QString backup = root + QStringLiteral("/backup/"), fresh = root + QStringLiteral("/new/");
    ASSERT_TRUE(QDir().mkpath(fresh));
    settings.SetLastFileData(fresh, QStringLiteral("Job"));
    CopyJobFiles(backup, QStringLiteral("Job"), fresh, false);
    job = LoadJobModel(false, db, QString(), &settings, nullptr, nullptr, QStringLiteral("Job"), fresh);
    ASSERT_TRUE(job);
    new_process::Tell(QStringLiteral("restored"),
                      QString::number(RestoreJobReadFiles(job->JobReadFiles(), backup, fresh)));
    job = LoadJobModel(false, db, QString(), &settings, nullptr, nullptr, QStringLiteral("Job"), fresh);
    ASSERT_TRUE(job);
    new_process::Tell(QStringLiteral("texts"), PrintFrameAndFootings().join(QStringLiteral("\f")));
    ASSERT_TRUE(QFile::copy(PdfPath(), root + QStringLiteral("/restored.pdf")));
    return;
  }
  settings.SetLastFileData(folder, QStringLiteral("Job"));
  const QString site = dir.path() + QStringLiteral("/pic/");
  ASSERT_TRUE(QDir().mkpath(site));
  const QString frameFile = QFileInfo(QStringLiteral(__FILE__))
                                .dir()
                                .absoluteFilePath(QStringLiteral("../../../beamcolumn/tests/data/frame/frame_multi.txt"));
  ASSERT_TRUE(QFile::copy(frameFile, site + QStringLiteral("portal.txt")));
  ASSERT_TRUE(WritePicture(site + QStringLiteral("portal.png"), Qt::red, QSize(300, 150)));
  ASSERT_TRUE(WritePicture(site + QStringLiteral("pad.png"), Qt::blue, QSize(200, 200)));
  VeskCompFrameModelClass* frame = Comp().CreateAndAddFrameModel(fmt_MultiFrame);
  frame->setName(QStringLiteral("PORTAL"));
  frame->setSourceFile(site + QStringLiteral("portal.txt"));
  ASSERT_TRUE(frame->LoadDataFromFile(&settings));
  frame->setImageFile(site + QStringLiteral("portal.png"));
  frame->setViewFlag(fvf_ShowDrawing, true);
  frame->setPrintDesignedMembersOnly(false);
  Comp().SetModified();
  VeskMemberScheduleClass* schedule = Foot().CreateAndAddMemberSchedule();
  schedule->setName(QStringLiteral("GF"));
  schedule->viewData()->setShowCrossSections(true);
  auto* pad = static_cast<DodeDizuMemberClass*>(Foot().CreateAndAddMember(false));
  pad->setMarkName(QStringLiteral("F1"));
  pad->setMemberSchedule(schedule);
  pad->setPrintToSched(true);
  pad->setCrossSectionPath(site);
  pad->setCrossSectionName(QStringLiteral("pad.png"));
  Foot().SetModified();
  ASSERT_TRUE(Reopen());
  const QStringList printed = PrintFrameAndFootings();
  const QStringList pictures = PdfPictures(PdfPath());
  ASSERT_EQ(pictures.size(), 2) << "the frame's picture and the footing's";

  // The backup, as the suite's Backup Project makes it.
  const QString backup = dir.path() + QStringLiteral("/backup/");
  ASSERT_TRUE(QDir().mkpath(backup));
  BackupJob(folder, QStringLiteral("Job"), backup, false);
  BackupJobReadFiles(job->JobReadFiles(), backup);
  for (const char* kept : {"portal.txt", "portal.png", "pad.png"})
    EXPECT_TRUE(QFileInfo::exists(backup + QLatin1String(kept))) << kept;
  // Another machine: the job's folder and the frame's are not there.
  ASSERT_TRUE(QDir(site).removeRecursively());
  ASSERT_TRUE(QDir(folder).removeRecursively());
  const QMap<QString, QString> told = new_process::RunInNewProcess(dir.path());
  EXPECT_EQ(told.value(QStringLiteral("restored")), QStringLiteral("3"));
  // The words as they read: poppler counts the spaces before a text set to
  // the right by where it starts, which the folders' letters move.
  const auto aside = [](QString text) {
    for (const char* name : {"/job/", "/pic/", "/new/"}) text.replace(QLatin1String(name), QLatin1String("/<folder>/"));
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) line = line.simplified();
    return lines.join(u'\n');
  };
  EXPECT_EQ(aside(told.value(QStringLiteral("texts"))), aside(printed.join(QStringLiteral("\f"))));
  EXPECT_EQ(PdfPictures(dir.path() + QStringLiteral("/restored.pdf")), pictures);
}

}  // namespace
