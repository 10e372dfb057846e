/*
 * Defines two small records for picking reactions at a node, the chosen kind deriving from the
 * offered kind and adding a flag for whether it applies. Both can be snapshotted, and the load set
 * holds them in two separate lists.
 */
#pragma once
// A reaction a frame node offers to a footing (mark, description, support
// number and the mark's status image), and one the user chose at a node.
// Both live only while the node-picking dialog works with them.
#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "VeskObjectList.h"

// The Never entries and empty names keep these fields out of the model file. A fresh entry has
// reaction number 0 and state index -1, so neither looks like a first reaction or a first image.
#define VESK_FIELDS_DodeDizuMemberLoadFromComp(X)          \
  X(str25, MarkName, str25(), "", Never)                   \
  X(str80, Description, str80(), "", Never)                \
  X(std::int32_t, ReactionNumber, 0, "", Never)            \
  X(std::int32_t, StateIndex, -1, "", Never)
VESK_RECORD(DodeDizuMemberLoadFromCompSaveDataType, VESK_FIELDS_DodeDizuMemberLoadFromComp)

class DodeDizuMemberLoadFromCompClass : public VeskObjectClass {
  VESK_CLASS(DodeDizuMemberLoadFromCompClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  QString markName() const { return fromCompData.MarkName.ToString(); }
  void setMarkName(const QString& value) { SetText(fromCompData.MarkName, value); }
  QString description() const { return fromCompData.Description.ToString(); }
  void setDescription(const QString& value) { SetText(fromCompData.Description, value); }
  std::int32_t reactionNumber() const { return fromCompData.ReactionNumber; }
  // The number and the state index are assigned directly, with no mark for a change or a
  // calculation.
  void setReactionNumber(std::int32_t value) { fromCompData.ReactionNumber = value; }
  std::int32_t stateIndex() const { return fromCompData.StateIndex; }
  void setStateIndex(std::int32_t value) { fromCompData.StateIndex = value; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  DodeDizuMemberLoadFromCompSaveDataType fromCompData;
};

// A chosen reaction applies from the start, until the flag is cleared.
#define VESK_FIELDS_DodeDizuMemberLoadForNode(X) X(bool, ToApply, true, "", Never)
VESK_RECORD(DodeDizuMemberLoadForNodeSaveDataType, VESK_FIELDS_DodeDizuMemberLoadForNode)

class DodeDizuMemberLoadForNodeClass : public DodeDizuMemberLoadFromCompClass {
  VESK_CLASS(DodeDizuMemberLoadForNodeClass)
 public:
  using DodeDizuMemberLoadFromCompClass::DodeDizuMemberLoadFromCompClass;

  bool toApply() const { return forNodeData.ToApply; }
  void setToApply(bool value) { forNodeData.ToApply = value; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  DodeDizuMemberLoadForNodeSaveDataType forNodeData;
};

// Each list owns its entries, so clearing the offered reactions destroys them and pointers to them
// end there, while the chosen ones stay.
class DodeDizuMemberLoadFromCompListClass : public VeskOwningList<DodeDizuMemberLoadFromCompClass> {};
class DodeDizuMemberLoadForNodeListClass : public VeskOwningList<DodeDizuMemberLoadForNodeClass> {};
