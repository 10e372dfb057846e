#pragma once
// The undo record of one member's schedule choice: its mark, its print flag
// for schedules and its schedule number. Lives only in undo snapshots.
#include "VeskObject.h"

#pragma pack(push, 4)
struct VeskMemberScheduleUndoRedoSaveDataType {
  std::int32_t recordSize = 0;
  str25 MarkName{};
  bool PrintToSched = false;
  std::int32_t MemberScheduleIndex = 0;
};
#pragma pack(pop)

class VeskMemberScheduleUndoRedoClass : public VeskObjectClass {
  VESK_CLASS(VeskMemberScheduleUndoRedoClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  QString markName() const { return undoData.MarkName.ToString(); }
  void setMarkName(const QString& value) { SetText(undoData.MarkName, value); }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskMemberScheduleUndoRedoSaveDataType undoData;
};
