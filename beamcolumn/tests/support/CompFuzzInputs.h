#pragma once
// What the beam/column fuzz targets do with one input, shared with the
// regression test that reads their corpora in the normal test build: an
// input loads, or is refused with an exception of the program's own, and
// whatever loads is fixed up, saved and copied.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "FrameImport.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMicroStranModel.h"
#include "VeskCompModel.h"
#include "VeskCompModelLoad.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskMessages.h"
#include "VeskCompMultiFrameModel.h"
#include "VeskCompSpaceGassModel.h"
#include "VeskXMLWriter.h"

namespace comp_fuzz {

// A job folder of its own for each input: the files of one input are never
// read with the next.
class JobFolder {
 public:
  JobFolder() : p_Folder(p_Dir.path() + QLatin1Char('/')) {}
  QString folder() const { return p_Folder; }
  bool Write(const QString& name, const QByteArray& bytes) const {
    QFile f(p_Folder + name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }
  // Loads the job "Job" of the folder as the job road does, then saves and
  // copies the model.
  void LoadJob() const {
    ResetFileMessagesShownForTests();
    try {
      std::unique_ptr<VeskCompModelClass> model =
          LoadCompModelFile(nullptr, p_Folder + QStringLiteral("db/"), p_Folder, QStringLiteral("Job"), nullptr, nullptr);
      model->FixUpAfterLoading(p_Folder + QStringLiteral("db/"), nullptr, false, nullptr);
      (void)model->SaveToBytes(nullptr);
      (void)model->Duplicate(nullptr);
    } catch (const EVeskException&) {
    }
  }

 private:
  QTemporaryDir p_Dir;
  QString p_Folder;
};

// The input as the job's model file.
inline void ReadCompModelInput(const QByteArray& bytes) {
  const JobFolder job;
  if (!job.Write(QStringLiteral("Job.3NBM"), bytes)) return;
  job.LoadJob();
}

// The input as an old job: its mark file, and after a line "@@VJB@@" its
// job file, after a line "@@ANC@@" its ancillary members. Every conversion
// asked about is accepted and no file is deleted.
inline void ConvertLegacyJobInput(const QByteArray& bytes) {
  QByteArray marks = bytes, vjb, anc;
  const auto cut = [&](const char* tag, QByteArray& part) {
    const qsizetype at = marks.indexOf(tag);
    if (at < 0) return;
    part = marks.mid(at + qsizetype(qstrlen(tag)));
    marks.truncate(at);
  };
  cut("\n@@ANC@@\n", anc);
  cut("\n@@VJB@@\n", vjb);
  const JobFolder job;
  if (!job.Write(QStringLiteral("Job.NBM"), marks)) return;
  if (!vjb.isEmpty() && !job.Write(QStringLiteral("Job.VJB"), vjb)) return;
  if (!anc.isEmpty() && !job.Write(QStringLiteral("Job.ANC"), anc)) return;
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueAnswer(true);   // convert
  VeskHeadlessMessages().queueAnswer(false);  // keep the files after a failure
  job.LoadJob();
  VeskHeadlessMessages().clear();
}

// The input as a frame file of the format (the archive reader takes the
// text after a line "@@MF@@" as its results file); what reads is applied to
// a frame model, whose result queries and XML writer then run.
inline void ImportFrameInput(FrameModelTypeSet format, const QByteArray& bytes) {
  VeskCompFrameModelClass model(nullptr);
  model.CreateModel();
  try {
    FrameImportData d;
    if (format == fmt_SpaceGass) {
      d = ParseSpaceGassText(FrameTextLines(bytes), nullptr);
    } else if (format == fmt_MicroStran) {
      const qsizetype cut = bytes.indexOf("\n@@MF@@\n");
      const FrameTextLines archive(cut < 0 ? bytes : bytes.left(cut));
      std::optional<FrameTextLines> results;
      if (cut >= 0) results.emplace(bytes.mid(cut + 8));
      d = ParseMicroStranText(archive, results ? &*results : nullptr, QStringLiteral("r.mf"), nullptr);
    } else {
      d = ParseMultiFrameText(FrameTextLines(bytes), QStringLiteral("f.txt"), QStringLiteral("F"));
    }
    ApplyFrameImport(model, d);
  } catch (const FrameImportError&) {
    return;
  }
  for (int c = 1; c <= model.numberOfLoadCombinations(); ++c)
    for (int j = 1; j <= model.GetLoadCombination(c)->numberOfFrameLoads(); ++j)
      model.GetLoadCombination(c)->GetFrameLoad(j)->setApply(true);
  model.FindReportMaximumMinimum(true, true, false);
  model.FindReportMaximumMinimum(false, false, true);
  (void)model.viewTotalPages();
  VeskXMLWriter w;
  model.SaveToXML(w);
}

}  // namespace comp_fuzz
