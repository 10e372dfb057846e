#pragma once
// What a repair form puts back when it closes without OK: each member of
// its module model as it was on opening, found again by mark and restored
// in place (the windows keep pointing at the same members), the libraries'
// tables of chosen replacements, and the model and its job unmodified when
// they were. On OK the repaired marks are
// one command on the module window's undo stack, when the model is the one
// in use: from any other window there is none of this model to undo.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

#include "VeskStream.h"

class IVeskJobModel;
class VeskCommonBaseModelClass;
class VeskCommonEditObjectCommand;
class VeskSystemDataClass;

class VeskMissingDataOpeningState {
 public:
  // A library's match table: its save and its restore.
  struct Table {
    std::function<void(VeskMemoryStream&)> save, restore;
    QByteArray bytes;
  };
  // The table of a library that saves and restores its missing names;
  // none without the library.
  template <class Library>
  static Table TableOf(Library* library) {
    if (!library) return {};
    return {[library](VeskMemoryStream& s) { library->SaveItUndoRedoMatchMissing(s); },
            [library](VeskMemoryStream& s) { library->RestoreItUndoRedoMatchMissing(s); },
            {}};
  }

  VeskMissingDataOpeningState();
  ~VeskMissingDataOpeningState();

  // Opened is the module model repaired; JobModel the job model of the form.
  void Take(VeskCommonBaseModelClass* opened, IVeskJobModel* jobModel, std::vector<Table> libraryTables);
  void Restore();
  // The repair as one command, when anything changed and the model is
  // still the one in use.
  void PushOkCommand(IVeskJobModel* jobModel, const VeskSystemDataClass* settings);

  VeskCommonBaseModelClass* model() const { return p_Model; }

 private:
  VeskCommonBaseModelClass* p_Model = nullptr;
  std::vector<std::pair<QString, QByteArray>> p_Members;  // mark, snapshot
  std::vector<Table> p_Tables;
  std::vector<bool> p_Modified;  // the model's and its owners' flags
  std::unique_ptr<VeskCommonEditObjectCommand> p_OkCommand;
};
