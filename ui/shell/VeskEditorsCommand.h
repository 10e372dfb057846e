#pragma once
// The snapshot command of a dialog: one object of the data as it was when
// the dialog opened, put back when the dialog is cancelled.
#include <QStringList>

#include "VeskUndoRedo.h"

class VeskObjectClass;

enum VeskUndoRedoEditorsTypeSet : int {
  urest_ClientCollection = 50,
  urest_VeskJob = 51,
  urest_ModelSystemData = 86,
  urest_VeskRevision = 88,
};

class VeskEditorsCommand : public VeskCommand {
 public:
  VeskEditorsCommand(VeskObjectClass* object, int editorsType);

  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;
  // Takes the snapshot of the object the kind names; nothing for a kind
  // that does not fit the object.
  void SetUndoValue(VeskObjectClass* object);
  bool hasSnapshot() const { return p_Object != nullptr; }

  int p_EditorsType;
  QStringList p_List;
  QString p_SourceMarkName;

 private:
  VeskObjectClass* p_Object = nullptr;
};
