#include "VeskBracingLibraryCommand.h"

#include <QDir>

#include "BracingLibraryUsers.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskExceptions.h"
#include "VeskMessages.h"

VeskBracingLibraryCommand::VeskBracingLibraryCommand(IVeskJobModel* model, QString databaseFolder)
    : VeskBracingEditObjectCommand(model, uret_BracingModel), p_DatabaseFolder(std::move(databaseFolder)) {}

void VeskBracingLibraryCommand::TakeLibrary(IVeskJobModel* model, VeskMemoryStream& stream) {
  stream = VeskMemoryStream();
  VeskBracingModelClass* plan = PlanOf(model);
  VeskBracingCommonDataCollectionClass* library = plan ? plan->bracingLibrary() : nullptr;
  if (!library) return;
  // The library's links go into it as the names they are now.
  plan->DoBeforeUndoRedo();
  library->SaveIt(stream);
}

void VeskBracingLibraryCommand::SetUndoValue(IVeskJobModel* model) {
  TakeLibrary(model, p_LibraryBefore);
  VeskBracingEditObjectCommand::SetUndoValue(model);
}

void VeskBracingLibraryCommand::SetRedoValue(IVeskJobModel* model) {
  TakeLibrary(model, p_LibraryAfter);
  p_HasRedo = true;
  VeskBracingEditObjectCommand::SetRedoValue(model);
}

void VeskBracingLibraryCommand::PutLibrary(IVeskJobModel* model, VeskMemoryStream& stream) {
  VeskBracingModelClass* plan = PlanOf(model);
  VeskBracingCommonDataCollectionClass* library = plan ? plan->bracingLibrary() : nullptr;
  if (!library || stream.size() == 0) return;
  stream.Seek(0);
  library->RestoreItUndoRedo(stream);
  library->RenumberComponents();
  library->FixUp();
  // The items read back are new objects: the walls and voids bind again by
  // name before anything draws them.
  bracing_library_users::RebindToLibrary(*plan, nullptr);
}

void VeskBracingLibraryCommand::WriteLibrary(IVeskJobModel* model) {
  VeskBracingModelClass* plan = PlanOf(model);
  if (!plan || !plan->bracingLibrary() || p_DatabaseFolder.isEmpty()) return;
  plan->bracingLibrary()->SetModified();
  const QString file = p_DatabaseFolder + plan->GetCommonDataFileName();
  QString reason;
  try {
    plan->SaveCommonDataCollection(p_DatabaseFolder, nullptr);
    return;
  } catch (const EVeskException& e) {
    reason = e.message();
  } catch (const std::exception& e) {
    reason = QString::fromLocal8Bit(e.what());
  }
  // The library stays modified: the next save of it writes it.
  ShowErrorMessage(QStringLiteral("The bracing library could not be saved to \"%1\": %2")
                       .arg(QDir::toNativeSeparators(file), reason));
}

void VeskBracingLibraryCommand::RestoreLibraryBefore(IVeskJobModel* model) { PutLibrary(model, p_LibraryBefore); }

void VeskBracingLibraryCommand::PutBack(IVeskJobModel* model, VeskMemoryStream& library, bool redo) {
  const bool changed = libraryChanged();
  // The library first: the plan read back links to its items by name.
  if (changed) PutLibrary(model, library);
  if (redo)
    VeskBracingEditObjectCommand::Execute(model);
  else
    VeskBracingEditObjectCommand::Reverse(model);
  // The plan read back took its library items by name itself.
  if (changed) WriteLibrary(model);
}

void VeskBracingLibraryCommand::Reverse(IVeskJobModel* model) { PutBack(model, p_LibraryBefore, false); }

void VeskBracingLibraryCommand::Execute(IVeskJobModel* model) { PutBack(model, p_LibraryAfter, true); }
