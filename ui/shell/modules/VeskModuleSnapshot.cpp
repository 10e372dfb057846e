#include "VeskModuleSnapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include "VeskCommonBaseModel.h"
#include "VeskFileUtils.h"
#include "VeskJobFiles.h"
#include "VeskKeepModifiedFlags.h"
#include "VeskModel.h"
#include "VeskReadBaseModel.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

namespace {
QString ModuleExtension(VeskJobModuleSet module) { return QString::fromLatin1(JobModuleInfo(module).extension); }

// The model read back from text by the plain reader of model files: what
// becomes of a model of a kind the module's reader does not read.
std::unique_ptr<VeskCommonBaseModelClass> ReadModelText(const QByteArray& text, VeskModelClass& job,
                                                         VeskProgressClass* progress) {
  std::unique_ptr<VeskReadObjectClass> reader =
      ParseModelStream(text, &VeskMakeReader<VeskReadBaseModelClass>, nullptr, progress, &job, QString());
  std::unique_ptr<VeskObjectClass> top = reader ? reader->TakeTopObject() : nullptr;
  if (!top || !top->IsA(VeskCommonBaseModelClass::StaticClassInfo()))
    throw EReadError(QStringLiteral("The model as it was could not be read back."));
  top->setParent(&job);
  top->RenumberComponents();
  top->FixUp();
  return TakeAs<VeskCommonBaseModelClass>(top);
}

// The module whose model the job model works on now.
bool CurrentModule(const VeskModelClass& job, VeskJobModuleSet& module) {
  for (const VeskJobModuleInfo& info : JobModuleTable())
    if (VeskCommonBaseModelClass* m = job.moduleModel(info.module); m && m == job.currentModel()) {
      module = info.module;
      return true;
    }
  return false;
}
}  // namespace

bool VeskModuleReadsItsKind(const VeskCommonBaseModelClass* model, VeskJobModuleSet module) {
  return model && model->dataExtensionXML().compare(ModuleExtension(module), Qt::CaseInsensitive) == 0;
}

void VeskModuleSnapshot::Clear() {
  p_Taken = false;
  p_File.clear();
  p_Text = QByteArray();
  p_Compressed = p_Modified = false;
}

void VeskModuleSnapshot::Take(VeskModelClass& job, const QString& savedFile) {
  Clear();
  VeskJobModuleSet module = jm_Comp;
  if (!CurrentModule(job, module)) return;
  p_Module = module;
  p_Taken = true;
  if (!savedFile.isEmpty()) {
    p_File = savedFile;
    return;
  }
  p_Modified = job.moduleModel(module)->modified();
  QByteArray text;
  {
    // Taking it saves nothing: the flags that say what is to be saved stay.
    const VeskKeepModifiedFlags keep;
    VeskXMLWriter writer;
    writer.SetSink([&text](QStringView piece) {
      text.append(reinterpret_cast<const char*>(piece.utf16()), piece.size() * 2);
    });
    job.moduleModel(module)->SaveToWriter(writer);
  }
  // The fastest level: a model's text is mostly the same marks over again,
  // which any level takes to a small part of itself.
  QByteArray packed = qCompress(text, 1);
  p_Compressed = packed.size() < text.size();
  p_Text = p_Compressed ? std::move(packed) : std::move(text);
  p_Text.squeeze();
}

void VeskModuleSnapshot::PutBack(VeskModelClass& job, VeskSystemDataClass* settings,
                                 VeskProgressClass* progress) const {
  if (!p_Taken) return;
  VeskCommonBaseModelClass* present = job.moduleModel(p_Module);
  const QString extension = ModuleExtension(p_Module);
  const QString dataBase = present ? present->dataBaseSystemPath()
                                   : settings ? FolderWithSeparator(settings->dataBaseSystemPath()) : QString();
  QString folder, name;
  std::unique_ptr<QTemporaryDir> written;
  std::unique_ptr<VeskCommonBaseModelClass> model;
  if (!isSavedFile() && !VeskModuleReadsItsKind(present, p_Module)) {
    model = ReadModelText(p_Compressed ? qUncompress(p_Text) : p_Text, job, progress);
  } else if (isSavedFile()) {
    const QFileInfo file(p_File);
    if (!file.isFile())
      throw EJobFileReadError(QDir::toNativeSeparators(p_File), QStringLiteral("The saved file is not there any more."));
    folder = FolderWithSeparator(file.absolutePath());
    name = file.fileName();
    if (name.endsWith(extension, Qt::CaseInsensitive)) name.chop(extension.size());
  } else {
    // The text goes into a file of its own, read as the module's files are.
    name = settings && !settings->lastFileName().isEmpty() ? settings->lastFileName()
           : present && !present->fileName().isEmpty()     ? present->fileName()
                                                           : QStringLiteral("Model");
    written = std::make_unique<QTemporaryDir>();
    folder = FolderWithSeparator(written->path());
    QFile file(folder + name + extension);
    const QByteArray text = p_Compressed ? qUncompress(p_Text) : p_Text;
    if (!written->isValid() || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush())
      throw EJobFileReadError(QDir::toNativeSeparators(file.fileName()),
                              QStringLiteral("The model as it was could not be written to be read back."));
  }
  if (!model) model = JobModuleInfo(p_Module).loader(&job, dataBase, folder, settings, progress, name);
  FixUpModuleModelAfterLoading(model.get(), dataBase, progress, false, settings);
  // It belongs to the job's folder, wherever it was read from.
  if (present) model->SetDataPaths(present->dataBaseSystemPath(), present->dataPath(), present->fileName());
  VeskCommonBaseModelClass* back = model.get();
  job.setModuleModel(p_Module, std::move(model));
  // The links across the modules, to the other modules' models too.
  for (const VeskJobModuleInfo& other : JobModuleTable())
    if (other.afterLoading) other.afterLoading(&job, settings);
  // Read from its saved file it holds nothing to save; one kept as its text
  // is to be saved as it was.
  if (!isSavedFile() && p_Modified)
    back->SetModified();
  else
    back->ReSetModified();
}
