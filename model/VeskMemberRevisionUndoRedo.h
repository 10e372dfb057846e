#pragma once
// The undo record of one member's revision choice: its mark and the name of
// its revision. Lives only in undo snapshots.
#include "VeskObject.h"

#pragma pack(push, 4)
struct VeskMemberRevisionUndoRedoSaveDataType {
  std::int32_t recordSize = 0;
  str25 MarkName{};
  str80 RevisionName{};
};
#pragma pack(pop)

class VeskMemberRevisionUndoRedoClass : public VeskObjectClass {
  VESK_CLASS(VeskMemberRevisionUndoRedoClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  QString markName() const { return undoData.MarkName.ToString(); }
  void setMarkName(const QString& value) { SetText(undoData.MarkName, value); }
  QString revisionName() const { return undoData.RevisionName.ToString(); }
  void setRevisionName(const QString& value) { SetText(undoData.RevisionName, value); }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskMemberRevisionUndoRedoSaveDataType undoData;
};
