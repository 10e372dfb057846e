/*
 * Builds the Comp model of a job from disk and brings it into its current form. A model file is
 * first scanned for its number of marks, so an oversized one is refused before it is parsed; when
 * there is none, the job is assembled from its older files: schedules, marks, dynamic loads, then
 * ancillary members. Later stages lean on earlier ones, since ancillary records point at schedules
 * that must already exist. The fix-up pass then picks its upgrade steps by the file's version,
 * with the model's modifySelf flag switched off while it works. The functions at the end adapt
 * this to the job's module registry, which calls them through pointers.
 */
#include "VeskCompModelLoad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

#include "BeamDetailsStream.h"
#include "CompJobLimits.h"
#include "DynamicLoadDataCollection.h"
#include "LegacyAncillaryFile.h"
#include "LegacyCompFile.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonModelCollection.h"
#include "VeskCompModel.h"
#include "VeskCompReadModel.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberSpan.h"
#include "SpanRestraintData.h"
#include "VeskCompSystemData.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskJobModules.h"
#include "VeskLegacyIniFile.h"
#include "VeskMessages.h"
#include "VeskMemberModel.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskMemberSchedule.h"
#include "VeskModel.h"
#include "VeskProgress.h"
#include "VeskReadObject.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace comp_model_load {

// One row of the upgrade table. The bound is exclusive: a file whose version equals the number
// already has the change and skips the step.
struct UpdateStepRow {
  int below;  // files of a version below this need the step
  CompModelUpdateStep step;
};
// Rows run in ascending version order and CompModelUpdateSteps returns the steps in that order. A
// new format change needs a row here and a matching needs() test in FixUpAfterLoading, because
// listing a step does not run it.
constexpr UpdateStepRow kUpdateSteps[] = {
    {3022, cus_AlternativeIndexes}, {3024, cus_FrameMembers}, {3030, cus_Notches},
    {3053, cus_DefaultData},        {3060, cus_BasePlates},
};

// The file name an old ancillary record's section path names, found in the
// job folder or else the database folder; the rest of the stored path is
// never used, so the record cannot point anywhere else.
bool FindSectionFile(const QString& stored, const QStringList& folders, QString& folder, QString& name) {
  // Backslashes become slashes so that one split on '/' handles both styles: "C:\lib\steel\A.sec"
  // leaves "A.sec".
  QString path = stored;
  path.replace(u'\\', u'/');
  name = path.section(u'/', -1);
  // A stored path ending in a separator gives an empty name. The dot names would mean a folder,
  // and a colon could carry a drive, as in "C:A.sec", so these are refused before the name is
  // joined to a folder.
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(u':')) return false;
  // The first folder holding the file wins, so the caller's order sets the priority. Folder and
  // name are simply joined, so each folder must end with a separator. On failure the folder is
  // left untouched but the name may already be set; use both only when the result is true.
  for (const QString& f : folders) {
    if (!f.isEmpty() && QFileInfo(f + name).isFile()) {
      folder = f;
      return true;
    }
  }
  return false;
}

// Restraints of lists 1 to 4 left without a node when their span went.
void ClearOrphanRestraints(VeskCompMemberClass& member) {
  // Both numberings start at 1. The inner loop runs from the last restraint down, so a removal
  // shifts only positions already visited; counting up would skip the entry after each removed
  // one.
  for (int list = 1; list <= 4; ++list)
    for (int i = member.GetNumberOfRestraints(list); i >= 1; --i)
      if (VeskCompMemberRestraintClass* r = member.GetRestraint(i, list); r && !r->node()) member.RemoveRestraint(list, r);
}

void UpdateFrameMembersV24(VeskCompModelClass& model, VeskSystemDataClass* settings, VeskProgressClass* progress) {
  // Frame members of older files kept one span layout for both axes.
  for (int i = 1; i <= model.numberOfMembers(); ++i) {
    // Only members typed as frame members are changed; any other member in the list keeps its
    // spans and restraints.
    auto* m = dynamic_cast<VeskCompMemberClass*>(model.GetMember(i));
    if (!m || m->memberType() != mt_CompFrame) continue;
    ClearOrphanRestraints(*m);
    // The axes are separated first and the Y axis then gets the X axis's span text, so the member
    // starts with the same layout on both axes but can be edited per axis from here on.
    m->setApplySameSpan(false);
    m->setBM_lengthYAxis(m->BM_lengthXAxis());
    if (settings) m->UpdateDefaultSupportMaterialData(settings);
  }
  // Frames are refreshed only while their source file can still be found; the others keep the data
  // they were loaded with.
  for (int i = 1; i <= model.numberOfFrameModels(); ++i)
    if (VeskCompFrameModelClass* frame = model.GetFrameModel(i); frame && QFileInfo(frame->sourceFile()).isFile())
      frame->RefreshAllData(settings, progress);
}

}  // namespace comp_model_load

// Gives the steps a file of this version still needs. Version 3040, for instance, is not below
// 3022, 3024 or 3030 but is below 3053 and 3060, so it gets cus_DefaultData and cus_BasePlates. A
// version of 3060 or above gets an empty list.
std::vector<CompModelUpdateStep> CompModelUpdateSteps(int fileVersion) {
  std::vector<CompModelUpdateStep> steps;
  for (const comp_model_load::UpdateStepRow& row : comp_model_load::kUpdateSteps)
    if (fileVersion < row.below) steps.push_back(row.step);
  return steps;
}

void VeskCompModelClass::CreateDefaultSchedules(VeskSystemDataClass* settings) {
  // A model with at least one schedule is left alone, so the call can be repeated, as happens when
  // a legacy load and the fix-up both make it.
  if (numberOfMemberSchedules() > 0) return;
  // The former value is kept and put back instead of plain true, because FixUpAfterLoading calls
  // this with the flag already off and needs it to stay off afterwards.
  const bool was = modifySelf();
  setModifySelf(false);
  // The order counts: this becomes schedule 1 and "SCHEDULE" becomes schedule 2, and ancillary
  // records refer to schedules by position.
  CreateAndAddMemberSchedule()->setName(QStringLiteral("ALL SCHEDULES"));
  VeskMemberScheduleClass* schedule = CreateAndAddMemberSchedule();
  schedule->setName(QStringLiteral("SCHEDULE"));
  if (settings && settings->compSystemData()) schedule->SetDefaultViewData(settings->compSystemData()->compScheduleViewData());
  setModifySelf(was);
}

void VeskCompModelClass::LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                                               VeskSystemDataClass* settings, VeskProgressClass* progress) {
  LoadModuleCommonCollections(*this, CompModuleLibraryNames(), parent, databaseFolder, autoSave, settings, progress);
}

void VeskCompModelClass::LoadModelCollection(VeskObjectClass* parent, const QString& databaseFolder,
                                             VeskProgressClass* progress, MaterialCodeTypeSet code) {
  LoadModuleModelCollection(*this, CompModuleLibraryNames(), parent, databaseFolder, progress, code);
}

// Runs the general fix-ups first, then the steps that the file's version calls for, then the ones
// that apply to files of any version. The flag modifySelf stays off from the first change to the
// last, so new steps belong between the two setModifySelf calls.
void VeskCompModelClass::FixUpAfterLoading(const QString& /*databaseFolder*/, VeskProgressClass* progress,
                                           bool /*autoSave*/, VeskSystemDataClass* settings) {
  const bool was = modifySelf();
  setModifySelf(false);
  StartProgress(progress, QStringLiteral("FixUp Comp model data"), 0, 100);
  CreateDefaultSchedules(settings);
  RenumberComponents();
  FixUp();
  FixUpRevision();
  UpdateTreatmentList();
  AdjustNumberOfLoadCombinations();
  const std::vector<CompModelUpdateStep> steps = CompModelUpdateSteps(versionNumber());
  // Tests only whether a step is in the list. The order in which steps run is the order of the
  // statements below, not that of the table: cus_DefaultData runs before cus_AlternativeIndexes
  // although its version number is higher.
  auto needs = [&](CompModelUpdateStep step) { return std::find(steps.begin(), steps.end(), step) != steps.end(); };
  // Both actions in this block read the settings, so they are passed over when none are given.
  if (settings) {
    if (settings->compSystemData() && settings->compSystemData()->compData.ShowUDLListAlphabetically)
      SortMemberUDLoads(1);
    if (needs(cus_DefaultData)) UpdateDefaultDataTemp(settings);
  }
  for (VeskCompMemberClass* m : CompMembers()) m->UpdateMultipleLoadData();
  UpdateMemberModelList(settings);
  if (needs(cus_AlternativeIndexes)) UpdateAlternativeIndexesV23();
  if (needs(cus_FrameMembers)) comp_model_load::UpdateFrameMembersV24(*this, settings, progress);
  if (needs(cus_Notches))
    for (VeskCompMemberClass* m : CompMembers(true)) m->UpdateMemberNotchesV31();
  if (needs(cus_BasePlates))
    for (VeskCompMemberClass* m : CompMembers(true)) m->UpdateMembersBasePlateV61(settings, progress);
  // Files of any version may hold a rule's restraint at a cantilever's tip.
  for (VeskCompMemberClass* m : CompMembers(true)) m->DropRuleRestraintsAtFreeEnds();
  // Headings the file holds as the job's defaults are read from the shared set.
  for (VeskCompMemberClass* m : CompMembers(true)) m->ShareDefaultHeadings();
  // The marks not shown keep their points' parts as snapshots until asked for.
  for (VeskCompMemberClass* m : CompMembers(true))
    if (m != currentMember()) m->ParkRigidParts();
  setModifySelf(was);
}

// Brings the library's member models in line with the restraints that use them, by mark and sweep:
// clear every selected flag, load each model a restraint names, then remove whatever is still not
// selected. It therefore overwrites any earlier selection in the library.
void VeskCompModelClass::UpdateMemberModelList(VeskSystemDataClass* settings) {
  VeskCompCommonDataCollectionClass* library = compCommonDataCollection();
  if (!library) return;
  for (int i = 1; i <= library->numberOfMembers(); ++i) library->GetMember(i)->setSelected(false);
  for (VeskCompMemberClass* m : CompMembers()) {
    for (bool x : {true, false}) {
      // With the same span on both axes the X pass already covers the member, so the Y pass is
      // skipped.
      if (!x && m->applySameSpan()) continue;
      for (int k = 1; k <= m->GetNumberOfMemberXYSpans(x); ++k) {
        VeskCompMemberSpanClass* span = m->GetMemberXYSpan(x, k);
        SpanRestraintDataClass* rules = span ? span->GetSpanXYRestraintData(x) : nullptr;
        SpanColumnRestraintDataClass* column = span ? span->columnRestraintData() : nullptr;
        // A span can name up to four models: the top and bottom ones of its rules for this axis,
        // and the X and Y ones of its column restraint. Missing parts become null entries, which
        // the loop below passes over, as it does definitions without a restraint source.
        const CommonRestraintDataClass* definitions[] = {rules ? rules->topData() : nullptr,
                                                         rules ? rules->bottomData() : nullptr,
                                                         column ? column->xAxisData() : nullptr,
                                                         column ? column->yAxisData() : nullptr};
        for (const CommonRestraintDataClass* d : definitions)
          if (d && d->restraintSource()) library->LoadMemberModel(d->memberName(), settings);
      }
    }
  }
  // Counts down so that removing a member does not shift the ones still to be checked.
  for (int i = library->numberOfMembers(); i >= 1; --i)
    if (!library->GetMember(i)->selected()) library->RemoveMember(library->GetMember(i));
  // The restraints link to the library's members again by name.
  FixUp();
}

// Links alternative sizes to the mark they belong to, purely by name: a mark named like its parent
// plus '~' and one more character is an alternative of it. It compares every pair of marks, so all
// of them must have been created before the call.
void VeskCompModelClass::UpdateAlternativeMembers() {
  const std::vector<VeskCompMemberClass*> members = CompMembers();
  for (VeskCompMemberClass* p : members) {
    for (VeskCompMemberClass* a : members) {
      if (a == p) continue;
      const QString mark = a->markName();
      // The first '~' must be the last character but one. "B12~A" has length 5 and its '~' at
      // index 3, so it passes and its parent is "B12". "B~1~A" fails because its first '~' is at
      // index 1, and "~A" fails because no parent name would be left.
      if (mark.size() <= 2 || mark.indexOf(u'~') != mark.size() - 2) continue;
      if (mark.left(mark.size() - 2) != p->markName()) continue;
      a->setMemberType(mt_CompAltSize);
      a->setSourceMember(p);
    }
  }
}

namespace comp_model_load {

// The schedules an old job file names, refused beyond the job's limit and
// beyond the headings the file holds.
int LegacyScheduleCount(const TLegacyIniFile& job, const QString& file) {
  const QString section = QStringLiteral("ClientData");
  const int count = job.ReadInteger(section, QStringLiteral("NumberOfMemberScheduleHeading"), 0);
  // A missing, zero or negative count gives 0, which the caller takes as the sign to create the
  // default schedules.
  if (count < 1) return 0;
  RefuseCountBeyondJob(file, count, kMaxJobSchedules, QStringLiteral("schedules"));
  QStringList keys;
  job.ReadSection(section, keys);
  // Each heading needs an entry of its own in the section, so a count above the number of entries
  // cannot be true. The job limit is tested first, then this one.
  RefuseCountBeyond(file, count, keys.size(), QStringLiteral("schedules"),
                    QStringLiteral("the %1 entries of its section \"%2\"").arg(keys.size()).arg(section));
  return count;
}

// The deflection profiles of the marks, the file parsed once for all.
class LegacyDeflectionLimits {
 public:
  // Without the file the optional stays empty and ApplyTo does nothing, so a job with no such
  // limits needs no special case in the caller.
  explicit LegacyDeflectionLimits(const QString& file) {
    if (QFileInfo(file).isFile()) p_File.emplace(file);
  }
  void ApplyTo(VeskCompMemberClass& member) const {
    if (!p_File) return;
    QStringList keys;
    p_File->ReadSection(member.markName(), keys);
    // The file has one section per mark name and each key in it is a profile. The member must
    // therefore carry its final mark name before ApplyTo is called.
    for (const QString& key : keys) member.UpdateTimberProfile(key, p_File->ReadString(member.markName(), key, QString()));
  }

 private:
  std::optional<TLegacyIniFile> p_File;
};

// The member elements of a model file, counted in its bytes before the file
// is parsed (element names compare ignoring case, as the reader's do). The
// bytes are read a piece at a time; a name the piece's end cuts is counted
// with the next piece.
int CountMarkElements(QIODevice& input, qint64 pieceBytes) {
  // Peeking leaves both bytes in the device, so the loop below still reads the text from its
  // start. A byte order mark or a zero among the first two bytes means UTF-16: "<" is stored as 3C
  // 00 in little endian and as 00 3C in big endian.
  const QByteArray start = input.peek(2);
  const bool utf16 = start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF") ||
                     (start.size() >= 2 && (start[0] == 0 || start[1] == 0));
  // One decoder serves the whole file because it remembers state between calls, so a character
  // split between two pieces is still decoded correctly.
  std::optional<QStringDecoder> decode;
  if (utf16)
    decode.emplace(start.startsWith("\xFE\xFF") || start[0] == 0 ? QStringConverter::Utf16BE
                                                                  : QStringConverter::Utf16LE);
  static const QByteArray names[] = {"veskcompmemberclass", "veskcompmultiframememberclass",
                                     "veskcompancillarymemberclass"};
  // The longest name decides how much text must follow a '<' before it can be judged. It has 29
  // characters, so with the '<' at index 0 at least 31 bytes must be there: the '<', the name and
  // the character after it.
  qsizetype longest = 0;
  for (const QByteArray& name : names) longest = std::max(longest, name.size());
  int count = 0;
  QByteArray t;  // the text not yet counted
  // The end is noticed by an empty read, so the loop makes one more pass with nothing new. That
  // pass judges the elements held back near the end of the text, as no more bytes can come.
  for (bool last = false; !last;) {
    const QByteArray piece = input.read(std::max<qint64>(pieceBytes, 1));
    last = piece.isEmpty();
    if (decode) {
      const QString decoded = (*decode)(piece);
      // The names sought are plain ASCII, so turning other characters into Latin-1 substitutes
      // cannot hide a match.
      t += decoded.toLatin1();
    } else {
      t += piece;
    }
    qsizetype at = t.indexOf('<');
    for (; at >= 0; at = t.indexOf('<', at + 1)) {
      // Wait for the bytes that tell this element's name, unless none come.
      if (!last && at + 1 + longest >= t.size()) break;
      for (const QByteArray& name : names) {
        const qsizetype end = at + 1 + name.size();
        if (end >= t.size()) continue;
        const char after = t[end];
        // The name must end right here. "<VeskCompMemberClass>" and the same name followed by an
        // attribute count, while a longer name that merely begins alike does not. Closing tags do
        // not count either, since their '/' stands where the name should start.
        if (after != ' ' && after != '>' && after != '/' && after != '\t' && after != '\r' && after != '\n') continue;
        if (QByteArrayView(t).sliced(at + 1, name.size()).compare(name, Qt::CaseInsensitive) == 0) ++count;
      }
    }
    // A '<' that could not be judged yet is kept with everything after it and joined to the next
    // piece. Otherwise all the text has been looked at and is dropped, so memory use stays near
    // the size of a piece.
    if (at >= 0)
      t.remove(0, at);
    else
      t.clear();
  }
  return count;
}

// Each ancillary record holds four texts and a number, two bytes each at
// least.
constexpr qint64 kSmallestAncillaryRecord = 10;

}  // namespace comp_model_load

// Fills an empty model from the older job files. The first try block reads schedules, marks and
// dynamic loads, and the second reads the ancillary members, whose schedule numbers are checked
// against the schedules made by the first. Errors are shown to the user and then thrown on, so the
// caller never receives a half-filled model.
void VeskCompModelClass::LoadLegacyCompJob(const QString& folder, const QString& jobName, VeskProgressClass* progress,
                                           VeskSystemDataClass* settings) {
  using namespace comp_model_load;
  // Holds the file being worked on, so that the handlers can name it. Update it whenever the
  // reading moves to another file.
  QString reported = folder + jobName + QStringLiteral(".NBM");
  try {
    // The job file's counts are checked before anything is made.
    const QString jobFile = folder + jobName + QStringLiteral(".VJB");
    const TLegacyIniFile job(jobFile);
    reported = jobFile;
    const int schedules = LegacyScheduleCount(job, jobFile);
    reported = folder + jobName + QStringLiteral(".NBM");
    if (QFileInfo(reported).isFile()) {
      // An older file is converted first, with a backup of the job's files.
      bool notLoaded = false;
      std::unique_ptr<LegacyCompFile> file = OpenLegacyCompFile(folder, jobName, JobFilesArchiver(), &notLoaded);
      // An empty model in place of marks that were not read would be saved
      // over them; files the user chose to delete are gone.
      if (!file && notLoaded && QFileInfo(LegacyCompDataFile(folder, jobName)).isFile())
        throw EReadError(QStringLiteral("The file \"%1\" was not loaded; the job is not opened, so that no save "
                                        "replaces its marks.")
                             .arg(LegacyCompDataFile(folder, jobName)));
      if (file) {
        RefuseMarksBeyondJob(file->path, file->count, file->file ? file->file->size() : 0, QStringLiteral("marks"));
        TBeamDetails details;
        StartProgress(progress, QStringLiteral("Loading Comp model data"), 0, file->count);
        const LegacyDeflectionLimits limits(folder + jobName + QStringLiteral(" Alt Deflection Limits.DTA"));
        for (int i = 1; i <= file->count; ++i) {
          ReadLegacyMark(*file, i, details);
          // Deleted marks are created too, with the flag telling the model so; they also count
          // towards the job limit when the ancillary members are added.
          VeskCompMemberClass* member = CreateAndAddCompMember(details.MarkDeleted);
          if (details.ImportFrame) member->setMemberType(mt_CompFrame);
          member->SetPropertiesFromRecord(details, folder, settings);
          limits.ApplyTo(*member);
          SetProgressPosition(progress, i + 1);
        }
      }
    }
    reported = folder + jobName + QStringLiteral(".DLD");
    DynamicLoadDataCollectionClass dynamicLoads(this);
    if (dynamicLoads.Load(folder, jobName)) {
      StartProgress(progress, QStringLiteral("Loading Comp DLD data"), 0, dynamicLoads.numberOfDynamicLoadData());
      for (int i = 1; i <= dynamicLoads.numberOfDynamicLoadData(); ++i) {
        const DynamicLoadDataClass* entry = dynamicLoads.GetDynamicLoadData(i);
        for (VeskCompMemberClass* m : CompMembers()) {
          // An entry applies to each mark of the same name, but only if that mark is set to use
          // the DLD load structure. The entry's axis then decides which of the two load case
          // collections receives it.
          if (!m->useVeskDLDLoadStructure() || !VeskSameText(m->markName(), entry->GetMarkName())) continue;
          VeskCompLoadCaseCollectionClass* cases = entry->GetAxis() == LA_Xaxis_ ? m->LCCollectionX() : m->LCCollectionY();
          if (cases) cases->SetPropertiesFromDLD(*entry);
        }
        SetProgressPosition(progress, i + 1);
      }
    }
    // Runs once all the marks from the job exist, so an alternative may come before its parent in
    // the file. Ancillary members are created later and take no part in this matching.
    UpdateAlternativeMembers();
    reported = jobFile;
    if (schedules < 1) {
      CreateDefaultSchedules(settings);
    } else {
      // Schedules count from 1 but the file's keys count from 0, so schedule 1 takes its name from
      // "MemberScheduleHeading0".
      for (int k = 1; k <= schedules; ++k)
        CreateAndAddMemberSchedule()->setName(job.ReadString(
            QStringLiteral("ClientData"), QStringLiteral("MemberScheduleHeading") + QString::number(k - 1), QString()));
    }
  } catch (...) {
    ShowFileErrorMessage(reported, 2);
    throw;
  }
  reported = folder + jobName + QStringLiteral(".ANC");
  try {
    std::unique_ptr<LegacyAncillaryFile> anc = OpenLegacyAncillaryFile(folder, jobName);
    // No ancillary file is a normal case: the job is then complete as it stands.
    if (!anc) return;
    // Only the bytes after the current position can hold records. With 35 bytes left and at least
    // 10 for each record, a count above 3 is refused before any member is made.
    const qint64 left = anc->file->size() - anc->file->pos();
    RefuseCountBeyond(reported, anc->count, left / kSmallestAncillaryRecord, QStringLiteral("ancillary members"),
                      QStringLiteral("its %1 bytes can hold").arg(left));
    const int marks = numberOfMembers() + numberOfDeletedMembers();
    // The marks already made and the new ones are tested together against the job limit. The sum
    // is taken in 64 bits because the count comes straight from the file and could overflow an
    // int.
    RefuseMarksBeyondJob(reported, marks + qint64(anc->count), QStringLiteral("marks with its ancillary members"));
    RefuseMarksBeyondJob(reported, anc->count, anc->file->size(), QStringLiteral("ancillary members"));
    const QStringList folders = {folder, settings ? FolderWithSeparator(settings->dataBaseSystemPath()) : QString()};
    for (int i = 0; i < anc->count; ++i) {
      VeskCompMemberClass* member = CreateAndAddCompMember(false);
      member->setMemberType(mt_CompAnc);
      member->setMarkName(anc->reader->ReadString());
      member->setDescription(anc->reader->ReadString());
      VeskCompMaterialDataClass* material = member->materialData();
      // The fields follow each other without names, so they must be read in exactly this order.
      // Size and section are read even if the member has no material data; skipping them would
      // shift every later read.
      const QString size = anc->reader->ReadString();
      const QString section = anc->reader->ReadString();
      QString sectionFolder, sectionName;
      if (material) {
        material->setCrossSectionSize(size);
        if (FindSectionFile(section, folders, sectionFolder, sectionName)) {
          material->setCrossSectionPath(sectionFolder);
          material->setCrossSectionName(sectionName);
        }
      }
      // Numbered from 0 among the job's schedules.
      const std::int32_t schedule = anc->reader->ReadInteger();
      // The number is tested before it is used. With the two default schedules only 0 and 1 pass,
      // and they become indexes 1 and 2 below.
      if (schedule < 0 || schedule >= numberOfMemberSchedules())
        throw EReadError(QStringLiteral("The file \"%1\" is damaged at ancillary member %2: its schedule number %3 "
                                        "is not one of the job's %4 schedules.")
                             .arg(reported)
                             .arg(i + 1)
                             .arg(schedule)
                             .arg(numberOfMemberSchedules()));
      member->SetMemberScheduleIndex(schedule + 1);
    }
  } catch (...) {
    ShowFileErrorMessage(reported, 2);
    throw;
  }
}

namespace {
// A mark whose stored span text the span entry refuses keeps the text as
// the file has it and is held, so that it is neither calculated nor shown
// as checked before the user sets its spans; the opening names each one.
void HoldMarksOfRefusedSpanTexts(VeskCompModelClass& model, const QString& file) {
  QStringList refused;
  for (int i = 1; i <= model.numberOfMembers(); ++i) {
    VeskCompMemberClass* member = model.GetCompMember(i);
    if (!member) continue;
    QStringList reasons;
    for (bool x : {true, false}) {
      // A member with the same span on both axes is judged by its X text alone, so one bad text is
      // not reported twice.
      if (!x && member->applySameSpan()) continue;
      const QString text = x ? member->BM_lengthXAxis() : member->BM_lengthYAxis();
      const QString refusal = SpanTextRefusal(*member, text);
      if (!refusal.isEmpty())
        reasons << QStringLiteral("%1 axis \"%2\" (%3)").arg(x ? QStringLiteral("X") : QStringLiteral("Y"), text.trimmed(), refusal);
    }
    if (reasons.isEmpty()) continue;
    // Set directly: holding it is no edit of the job.
    member->setCalculated(false);
    member->setValidateEntries(true);
    member->setCalculationStatus(cst_CalculationHeld);
    refused << QStringLiteral("Mark \"%1\": %2").arg(member->markName(), reasons.join(QStringLiteral("; ")));
  }
  // One message lists all the held marks, instead of one message per mark.
  if (refused.isEmpty()) return;
  ShowErrorMessage(QStringLiteral("The file \"%1\" holds span texts the span entry does not take. The texts are "
                                  "kept as stored and these marks are held until their spans are set:\r\n%2")
                       .arg(QDir::toNativeSeparators(file), refused.join(QStringLiteral("\r\n"))));
}
}  // namespace

std::unique_ptr<VeskCompModelClass> LoadCompModelFile(VeskObjectClass* parent, const QString& dataBaseFolder,
                                                      const QString& dataPath, const QString& fileName,
                                                      VeskProgressClass* progress, VeskSystemDataClass* settings) {
  auto model = std::make_unique<VeskCompModelClass>(parent);
  QString file = dataPath + fileName + QStringLiteral(".3NBM");
  // The .3NBM file has priority and .3NB is tried only when it is absent. If neither exists, the
  // older job files are read instead.
  if (!QFileInfo(file).isFile()) file = dataPath + fileName + QStringLiteral(".3NB");
  if (QFileInfo(file).isFile()) {
    {
      // The inner block closes this handle before the reader opens the file by name. Counting here
      // means that a file with too many marks is refused before any of its objects are built.
      QFile f(file);
      if (f.open(QIODevice::ReadOnly))
        RefuseMarksBeyondJob(file, comp_model_load::CountMarkElements(f, kXMLPieceBytes), f.size(),
                             QStringLiteral("marks"));
    }
    StartProgress(progress, QStringLiteral("Loading Comp model data"), 0, 100);
    if (std::unique_ptr<VeskObjectClass> root = ReadModuleModelFile(CompModuleLibraryNames(), file, progress, parent)) {
      // Replaces the empty model made above, so pointers to that one must not be kept across this
      // line.
      model = TakeAs<VeskCompModelClass>(root);
      model->setName(fileName);
      HoldMarksOfRefusedSpanTexts(*model, file);
    }
  } else {
    model->LoadLegacyCompJob(dataPath, fileName, progress, settings);
  }
  model->SetDataPaths(dataBaseFolder, dataPath, fileName);
  // As a model made takes them (CreateVeskModel): without them its marks'
  // diagrams would be drawn on the default grid, not the settings'.
  model->setVeskSystemData(settings);
  CreateModuleDefaultModelFolders(CompModuleLibraryNames(), dataBaseFolder);
  model->LoadCommonCollections(model.get(), dataBaseFolder, true, settings, progress);
  return model;
}

std::unique_ptr<VeskCommonBaseModelClass> LoadCompModuleModel(VeskModelClass* jobModel, const QString& dataBaseFolder,
                                                              const QString& folder, VeskSystemDataClass* settings,
                                                              VeskProgressClass* progress, const QString& jobName) {
  // Paths are built further down by plain joining, so both folders get their trailing separator
  // here.
  return LoadCompModelFile(jobModel, FolderWithSeparator(dataBaseFolder), FolderWithSeparator(folder), jobName,
                           progress, settings);
}

std::unique_ptr<VeskCommonBaseModelClass> CreateCompModuleModel(VeskModelClass* jobModel,
                                                                VeskSystemDataClass* settings,
                                                                VeskProgressClass* progress, const QString& jobName,
                                                                const QString& jobFolder,
                                                                const QString& dataBaseFolder) {
  std::unique_ptr<VeskCommonBaseModelClass> model =
      CreateModuleModelOf<VeskCompModelClass>(jobModel, settings, progress, jobName, jobFolder, dataBaseFolder);
  // Named as a model read from its file is (LoadCompModelFile); naming it
  // is no change to save: a new job writes no file for an empty module.
  model->saveData.Name.Assign(jobName);
  return model;
}

namespace comp_model_load {
void TakeLoadModuleLoads(VeskModelClass* jobModel, VeskSystemDataClass* settings) {
  // A job whose Comp model is absent or of another type is left as it is.
  if (auto* comp = dynamic_cast<VeskCompModelClass*>(jobModel->compModel())) {
    const bool was = comp->modifySelf();
    comp->setModifySelf(false);
    comp->UpdateMemberUDLoads(jobModel->loadModel(), settings);
    comp->setModifySelf(was);
  }
}
}  // namespace comp_model_load

void RegisterCompJobModule() {
  // The registry gets plain function pointers for loading, creating and taking over loads, so the
  // parameter lists of these three functions must keep the form the registry expects.
  RegisterJobModuleModel(jm_Comp, &LoadCompModuleModel, &CreateCompModuleModel, &comp_model_load::TakeLoadModuleLoads);
}
