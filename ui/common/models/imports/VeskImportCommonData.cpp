#include "VeskImportCommonData.h"

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskDescriptionEditor.h"
#include "VeskModuleImportRows.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskNotes.h"
#include "VeskSystemData.h"

TFormVeskImportCommonData::TFormVeskImportCommonData(const VeskImportCopyWords& words, QWidget* parent)
    : TFormVeskImportCopyBase(words, parent) {}

TFormVeskImportCommonData::~TFormVeskImportCommonData() = default;

void TFormVeskImportCommonData::setVeskModel(IVeskJobModel* model) {
  TFormVeskImportCopyBase::setVeskModel(model);
  p_Module = CurrentModuleModel(model);
  p_Destination = p_Module ? p_Module->commonDataCollection() : nullptr;
}

// The library's undo kind finds the library through the job model.
VeskObjectClass* TFormVeskImportCommonData::UndoObject() const { return dynamic_cast<VeskObjectClass*>(veskModel()); }

bool TFormVeskImportCommonData::IsTicked(const VeskObjectClass* item) const {
  const auto* entry = dynamic_cast<const VeskCommonDataClass*>(item);
  return entry && entry->import();
}

void TFormVeskImportCommonData::SetTicked(VeskObjectClass* item, bool state) {
  if (auto* entry = dynamic_cast<VeskCommonDataClass*>(item)) entry->setImport(state);
}

bool TFormVeskImportCommonData::LoadSource(const QString& folder) {
  p_Source.reset();
  VeskSystemDataClass* settings = veskSystemData();
  const VeskModuleImportRow* row = settings ? FindModuleImportRow(settings->applicationName()) : nullptr;
  if (!row || !Offered(row->notes)) return false;
  try {
    // No parent and nothing converted saved: the other folder is only read.
    // Its older members are not turned into models here, since that writes
    // model files.
    p_Source = LoadModuleCommonData(*row->names, nullptr, folder, nullptr, settings, false);
  } catch (const std::exception&) {
    // The reader has told the user which file.
    p_Source.reset();
    return false;
  }
  SortLoadedSource();
  return true;
}

void TFormVeskImportCommonData::TickAllSource() {
  if (p_Source) p_Source->ResetImportFlag();
}

void TFormVeskImportCommonData::SaveDestination() {
  SaveCommonDataWithProgress(this, p_Module, veskSystemData(), false);
}
