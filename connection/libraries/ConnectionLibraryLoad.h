#pragma once
// Loading of the bolt and weld library files, which share one procedure.
#include <QFileInfo>
#include <memory>

#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskJobFiles.h"
#include "VeskMaterialLibrary.h"
#include "ZoziRuvururReadModel.h"

namespace connection_library {

// Folder ends with the path separator. Without the file the library is
// empty. A file that is there but cannot be opened or read is never taken
// for an absent one (an empty library would later be saved over it): it is
// reported and the failure raised.
template <class Library>
std::unique_ptr<Library> LoadLibrary(const QString& folder, const QString& word) {
  auto result = std::make_unique<Library>(nullptr);
  const QString fileName = folder + Library::FileName();
  if (!QFileInfo::exists(fileName)) return result;
  const auto fail = [&](const QString& reason) {
    material_library::TellLoadFailure(fileName, fmk_SystemFileCannotOpen, reason);
    return EJobFileReadError(fileName, reason);
  };
  std::unique_ptr<VeskObjectClass> top;
  try {
    std::unique_ptr<VeskReadObjectClass> reader =
        LoadModelFile(fileName, &VeskMakeReader<ZoziRuvururReadModelClass>, nullptr, nullptr, nullptr);
    if (reader) top = reader->TakeTopObject();
    else throw fail(QStringLiteral("The file cannot be opened."));
  } catch (const EWrongVersionNumberException&) {
    material_library::TellLoadFailure(fileName, fmk_SystemFileCannotOpen,
                                      QStringLiteral("The file was written by a newer version of the program."));
    throw;
  } catch (const EJobFileReadError&) {
    throw;
  } catch (const EVeskException& e) {
    throw fail(e.message());
  } catch (const std::exception&) {
    throw fail(QStringLiteral("The file cannot be read."));
  }
  if (!top || !top->IsA(Library::StaticClassInfo()))
    throw fail(QStringLiteral("The file holds no %1 library.").arg(word));
  result.reset(static_cast<Library*>(top.release()));
  result->RenumberComponents();
  result->FixUp();
  result->SetDataPaths(folder, folder, Library::FileName());
  result->ReSetModified();
  return result;
}

}  // namespace connection_library
