#include "VeskMemberImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "VeskCommonBaseModel.h"
#include "VeskExceptions.h"
#include "VeskJob.h"
#include "VeskJobModules.h"
#include "VeskMarkNames.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskZip.h"

namespace {

QString ReadFailure(const QString& jobFile, const QString& reason) {
  QString text = QStringLiteral("The marks of the job \"%1\" cannot be read.").arg(QDir::toNativeSeparators(jobFile));
  if (!reason.isEmpty()) text += u'\n' + reason;
  return text;
}

// Puts the module file of the source job into Folder, never touching the
// source: out of the job's archive when it packs its files, else a copy.
bool FetchModuleFile(const QString& jobFolder, const QString& jobName, const QString& fileName, bool packed,
                     const QString& folder, QString* reason) {
  const QString target = QDir(folder).filePath(fileName);
  const QString archive = QDir(jobFolder).filePath(jobName + QStringLiteral(".zip"));
  if (packed && QFileInfo::exists(archive)) {
    QStringList extracted;
    if (!ExtractZipArchive(archive, folder, fileName, reason, &extracted)) {
      if (reason) *reason = QStringLiteral("Can not extract Zip File: ") + archive + u'\n' + *reason;
      return false;
    }
    // An entry in another letter case comes out under the job's spelling.
    // Only the module file itself: wildcard characters in a job name can
    // bring other entries along, which stay where they are.
    for (const QString& file : extracted) {
      const QFileInfo info(file);
      if (info.fileName() == fileName || info.fileName().compare(fileName, Qt::CaseInsensitive) != 0 ||
          info.absolutePath() != QFileInfo(target).absolutePath() || QFileInfo::exists(target))
        continue;
      if (!QFile::rename(file, target)) {
        if (reason) *reason = QStringLiteral("Can not copy File: ") + file;
        return false;
      }
    }
    return true;
  }
  const QString source = QDir(jobFolder).filePath(fileName);
  if (QFileInfo::exists(source) && !QFile::copy(source, target)) {
    if (reason) *reason = QStringLiteral("Can not copy File: ") + source;
    return false;
  }
  return true;
}

}  // namespace

bool ImportModuleOfApplication(const QString& applicationName, const QString& dataBaseFolder,
                               VeskSystemDataClass* settings, VeskImportModule& module) {
  const VeskModuleApplicationRow row = FindModuleApplication(applicationName);
  if (row.window && row.window->markImport != mim_None) {
    const VeskJobModuleInfo& info = JobModuleInfo(row.module);
    module.extension = QLatin1String(info.extension);
    module.copiesAlternatives = row.window->markImport == mim_MarksAndAlternatives;
    module.loader = [loader = info.loader, dataBaseFolder, settings](VeskObjectClass* parent, const QString& folder,
                                                                     const QString& jobName,
                                                                     VeskProgressClass* progress) {
      return loader(dynamic_cast<VeskModelClass*>(parent), dataBaseFolder, folder, settings, progress, jobName);
    };
    return true;
  }
  return false;
}

QString ImportMarkCountText(int count, bool source) {
  const QString where = source ? QStringLiteral("Source Job") : QStringLiteral("Current Job");
  return QString::number(count) + (count == 1 ? QStringLiteral(" Mark In ") : QStringLiteral(" Marks In ")) + where;
}

QList<VeskMemberClass*> ImportPrimaryMembers(const VeskCommonBaseModelClass& model) {
  QList<VeskMemberClass*> primaries;
  for (const auto& m : model.memberList())
    if (m->isBaseMember()) primaries << m.get();
  return primaries;
}

QList<VeskMemberClass*> ImportAlternativesOf(const VeskCommonBaseModelClass& model, const VeskMemberClass* primary) {
  QList<VeskMemberClass*> alternatives;
  for (const auto& m : model.memberList())
    if (m.get() != primary && m->sourceMember() == primary) alternatives << m.get();
  return alternatives;
}

VeskMemberImportClass::VeskMemberImportClass(VeskCommonBaseModelClass* destination, VeskImportModule module,
                                             VeskSystemDataClass* settings)
    : p_Destination(destination), p_Module(std::move(module)), p_Settings(settings) {
  if (p_Destination && p_Destination->currentMember()) p_CurrentBefore = p_Destination->currentMember()->markName();
}

VeskMemberImportClass::~VeskMemberImportClass() = default;

bool VeskMemberImportClass::OpenSource(const QString& jobFile, const QString& dataBaseFolder,
                                       const QString& currentJob, VeskObjectClass* parent,
                                       VeskProgressClass* progress, QString* error) {
  p_Source.reset();
  const QFileInfo info(jobFile);
  const QString folder = info.absolutePath() + u'/';
  const QString name = info.completeBaseName();
  QString reason;
  try {
    std::unique_ptr<VeskJobClass> job = LoadJobFile(dataBaseFolder, folder, name, p_Settings, progress);
    // The job in use lies unpacked in its folder while it is open.
    const bool isCurrent =
        VeskSameText(QDir::cleanPath(folder + name), QDir::cleanPath(currentJob)) && !currentJob.isEmpty();
    const bool packed = job->zipJobFiles() && !isCurrent;
    QTemporaryDir temporary;
    if (!temporary.isValid()) {
      reason = temporary.errorString();
    } else if (FetchModuleFile(folder, name, name + p_Module.extension, packed, temporary.path(), &reason) &&
               p_Module.loader) {
      p_Source = p_Module.loader(parent, temporary.path() + u'/', name, progress);
      if (p_Source) p_Source->FixUpAfterLoading(dataBaseFolder, progress, false, p_Settings);
      return true;
    }
  } catch (const EVeskException& e) {
    reason = e.message();
  }
  p_Source.reset();
  if (error) *error = ReadFailure(jobFile, reason);
  return false;
}

int VeskMemberImportClass::TickState(const VeskMemberClass* member) {
  if (!member->canImport()) return 6;
  return member->selected() ? 2 : 1;
}

void VeskMemberImportClass::Toggle(VeskMemberClass* member) {
  if (!p_Source || !member || !member->canImport()) return;
  const bool value = !member->selected();
  member->setSelected(value);
  for (VeskMemberClass* alternative : ImportAlternativesOf(*p_Source, member))
    if (alternative->canImport()) alternative->setSelected(value);
}

void VeskMemberImportClass::SelectAll() {
  if (!p_Source) return;
  p_Source->ClearSelected();
  for (const auto& m : p_Source->memberList()) m->setSelected(m->canImport());
}

void VeskMemberImportClass::UnselectAll() {
  if (p_Source) p_Source->ClearSelected();
}

QStringList VeskMemberImportClass::CopySelected(const NameAsker& askName) {
  QStringList copied;
  if (!p_Source || !p_Destination) return copied;
  for (VeskMemberClass* source : ImportPrimaryMembers(*p_Source)) {
    if (!source->selected() || !source->canImport()) continue;
    // A name from another job is checked like a typed one: a clash or a
    // character marks may not hold asks for another name.
    QString mark = source->markName();
    bool skip = false;
    QString error = MarkNameError(*p_Destination, mark, nullptr);
    while (!error.isEmpty()) {
      if (!askName || !askName(mark)) {
        skip = true;
        break;
      }
      error = MarkNameError(*p_Destination, mark, nullptr);
      if (!error.isEmpty()) ShowErrorMessage(error);
    }
    if (skip) continue;
    VeskMemberClass* primary = p_Destination->CreateAndAddMember(false);
    if (!primary) break;
    source->PastePropertiesTo(primary, true);
    primary->setMarkName(mark);
    primary->setMemberType(source->memberType());
    primary->FixUp();
    const QString primaryMark = primary->markName();
    p_Added << primaryMark;
    copied << primaryMark;
    if (!p_Module.copiesAlternatives) continue;
    for (VeskMemberClass* alternative : ImportAlternativesOf(*p_Source, source)) {
      if (!alternative->selected() || !alternative->isAlternative()) continue;
      VeskMemberClass* copy = p_Destination->CreateAndAddMember(false);
      if (!copy) break;
      alternative->PastePropertiesTo(copy, true);
      copy->setMarkName(p_Destination->GetNextAlternativeMemberMarkName(primaryMark, alternative->memberType()));
      copy->setMemberType(alternative->memberType());
      copy->setSourceMember(primary);
      copy->SetMemberScheduleIndex(primary->memberScheduleIndex());
      copy->FixUp();
      p_Destination->UpdateAlternativeIndexes(copy);
      copy->RenumberComponents();
      p_Added << copy->markName();
      copied << copy->markName();
      primary = p_Destination->GetMemberByMarkName(primaryMark);
    }
  }
  p_Destination->SortMemberList(p_Destination->lastSortingIndex());
  return copied;
}

void VeskMemberImportClass::RemoveAdded() {
  if (!p_Destination) return;
  for (auto it = p_Added.crbegin(); it != p_Added.crend(); ++it)
    if (VeskMemberClass* member = p_Destination->GetMemberByMarkName(*it)) p_Destination->RemoveMember(member, false);
  p_Added.clear();
  p_Destination->setCurrentMember(p_Destination->GetMemberByMarkName(p_CurrentBefore));
}
