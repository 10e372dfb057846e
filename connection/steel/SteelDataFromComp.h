/*
 * Ties a joint member to a span of the beam/column model and keeps three kinds of data together:
 * the user's choice and the refresh results in linkData, the section in the inherited steel data,
 * and the reactions in an owned list. The setters change only the choice; UpdateMaterialData then
 * has to run before section, reactions and result flags match it. The validation methods report
 * through an owner object, a message prefix and showError. The column variant adds no data, while
 * the rafter variant adds a switch and the joint it belongs to.
 */
#pragma once
// A link of a joint member to a span of a designed beam/column member of
// the job: the member by mark, the span whose steel section it takes and the
// support whose reactions become the design actions. A refresh copies the
// section and one reaction record per load combination and records what it
// could not find.
#include "ReactioData.h"
#include "SteelData.h"
#include "ConnectionPartValue.h"
#include "VeskFieldTable.h"

// Used here by pointer only, so these declarations are enough and includers don't pull in the
// beam/column model.
class IVeskCompReadModel;
class QObject;

// MarkName, SpanNumber, ReactionNumber and ApplyMaterial reach the file; the
// refresh results travel in snapshots only.
#define VESK_FIELDS_SteelDataFromComp(X)                              \
  X(str25, MarkName, str25{}, "MarkName", Always)                     \
  X(str80, MarkDescription, str80{}, "MarkDescription", Never)        \
  X(std::int32_t, SpanNumber, 0, "SpanNumber", Always)                \
  X(std::int32_t, ReactionNumber, 0, "ReactionNumber", Always)        \
  X(bool, ApplyMaterial, false, "ApplyMaterial", Always)              \
  X(bool, MarkNotSelected, false, "MarkNotSelected", Never)           \
  X(bool, MarkNotFound, false, "MarkNotFound", Never)                 \
  X(bool, SpanNotSelected, false, "SpanNotSelected", Never)           \
  X(bool, SpanNotFound, false, "SpanNotFound", Never)                 \
  X(bool, SpanNotOfSteel, false, "SpanNotOfSteel", Never)             \
  X(bool, ReactionNotSelected, false, "ReactionNotSelected", Never)   \
  X(bool, ReactionNotFound, false, "ReactionNotFound", Never)         \
  X(bool, ReactionNotValid, false, "ReactionNotValid", Never)         \
  X(bool, CompCalculated, false, "CompCalculated", Never)             \
  X(std::int32_t, CriticalCase, 0, "CriticalCase", Never)             \
  X(std::int32_t, StateIndex, -1, "StateIndex", Never)
// The record is expanded from the list above, whose rows give type, member, default, file name and
// write rule. MarkDescription is marked Never like the results, so a link read from a file starts
// with an empty description.
VESK_RECORD(SteelDataFromCompSaveDataType, VESK_FIELDS_SteelDataFromComp)

class SteelDataFromCompClass : public SteelDataClass {
  VESK_CLASS(SteelDataFromCompClass)
 public:
  explicit SteelDataFromCompClass(VeskObjectClass* parent);

  QString markName() const { return linkData.MarkName.ToString(); }
  // A new mark clears span and reaction.
  void setMarkName(const QString& value);
  QString markDescription() const { return linkData.MarkDescription.ToString(); }
  void setMarkDescription(const QString& value) { SetText(linkData.MarkDescription, value); }
  std::int32_t spanNumber() const { return linkData.SpanNumber; }
  // Changes the number alone: reactions and section copied for the previous span stay until the
  // next refresh.
  void setSpanNumber(std::int32_t v) { ZURI_PART_SET(linkData.SpanNumber, v); }
  std::int32_t reactionNumber() const { return linkData.ReactionNumber; }
  void setReactionNumber(std::int32_t v) { ZURI_PART_SET(linkData.ReactionNumber, v); }
  bool applyMaterial() const { return linkData.ApplyMaterial; }
  void setApplyMaterial(bool v) { ZURI_PART_SET(linkData.ApplyMaterial, v); }

  // Mark, span and reaction each have one flag for nothing chosen and one for a choice that wasn't
  // found. All start false, so on a link that was never refreshed a false flag doesn't show that
  // the mark or span exists.
  bool markNotSelected() const { return linkData.MarkNotSelected; }
  bool markNotFound() const { return linkData.MarkNotFound; }
  bool spanNotSelected() const { return linkData.SpanNotSelected; }
  bool spanNotFound() const { return linkData.SpanNotFound; }
  bool spanNotOfSteel() const { return linkData.SpanNotOfSteel; }
  bool reactionNotSelected() const { return linkData.ReactionNotSelected; }
  bool reactionNotFound() const { return linkData.ReactionNotFound; }
  bool reactionNotValid() const { return linkData.ReactionNotValid; }
  bool compCalculated() const { return linkData.CompCalculated; }
  std::int32_t criticalCase() const { return linkData.CriticalCase; }
  std::int32_t stateIndex() const { return linkData.StateIndex; }
  // Assigned directly, not through ZURI_PART_SET as the selection setters are, so nothing that
  // macro does beyond storing happens here. The field starts at -1, which keeps index 0 distinct
  // from one never set.
  void setStateIndex(std::int32_t v) { linkData.StateIndex = v; }
  QString steelSize() const;

  // Also the last valid argument of GetReactioData, so loops run from 1 up to and including this
  // count.
  int numberOfReactioData() const { return p_Reactions.count(); }
  // 1-based; none outside.
  ReactioDataClass* GetReactioData(int i) const {
    // The range is tested before GetItem is reached. With three records, 1 to 3 return a record
    // while 0 and 4 return null, so callers must check the result.
    return i >= 1 && i <= p_Reactions.count() ? p_Reactions.GetItem(i) : nullptr;
  }
  ReactioDataClass* CreateAndAddReactioData();

  // Takes section and reactions anew from the beam/column model.
  virtual void UpdateMaterialData(const IVeskCompReadModel* compModel);
  void ResetValidationVariables();
  // The selection checks are const and leave linkData as it is; the material checks below are not,
  // so they may change the link.
  bool ValidateCompSelectionUTR(QObject* owner, const QString& prefix, bool showError) const;
  bool ValidateCompSelection(QObject* owner, const QString& prefix, bool showError) const;
  bool ValidateCompMaterialUTR(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                               bool showError);
  bool ValidateCompMaterial(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                            bool showError);
  void ClearAllData() override;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  // Ownership of the child passes in with the argument: a child that is neither stored nor handed
  // on is destroyed when the call ends.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // The job's material libraries, as the joint's own sections find them.
  IVeskMaterialLibraries* materialCollection() const override;

  // Public, but a mark written here directly skips setMarkName and leaves the old span and
  // reaction numbers beside the new mark.
  SteelDataFromCompSaveDataType linkData;

 private:
  bool Fail(QObject* owner, const QString& text, bool showError) const;
  bool ValidateMaterialKind(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                            bool showError, bool checkKind);
  ReactioDataListClass p_Reactions;
};

using SteelDataFromCompListClass = VeskOwningList<SteelDataFromCompClass>;

// The column link of an entry.
class ColumnSteelDataFromCompClass : public SteelDataFromCompClass {
  // A distinct class with no fields of its own; the inherited constructors take the same parent
  // argument.
  VESK_CLASS(ColumnSteelDataFromCompClass)
 public:
  using SteelDataFromCompClass::SteelDataFromCompClass;
};

// Both rows are marked Always, so the switch and the joint's name reach the file. The joint
// pointer is not in the list. ToApply starts true, so a new link is switched on until told
// otherwise.
#define VESK_FIELDS_RafterSteelDataFromComp(X)                          \
  X(bool, ToApply, true, "ToApply", Always)                             \
  X(str80, ConnectJointName, str80{}, "ConnectJointName", Always)
VESK_RECORD(RafterSteelDataFromCompSaveDataType, VESK_FIELDS_RafterSteelDataFromComp)

// The rafter link of one joint.
class RafterSteelDataFromCompClass : public SteelDataFromCompClass {
  VESK_CLASS(RafterSteelDataFromCompClass)
 public:
  using SteelDataFromCompClass::SteelDataFromCompClass;

  VeskObjectClass* connectJoint() const { return p_Joint; }
  void setConnectJoint(VeskObjectClass* joint);
  // Returns the stored text without asking p_Joint, so a joint renamed later shows its new name
  // here only once the field is written again.
  QString connectJointName() const { return rafterLinkData.ConnectJointName.ToString(); }
  bool toApply() const { return rafterLinkData.ToApply; }
  void setToApply(bool v) { ZURI_PART_SET(rafterLinkData.ToApply, v); }

  void StoreSaveData() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  RafterSteelDataFromCompSaveDataType rafterLinkData;

 private:
  // A plain pointer that is null until setConnectJoint is called. The link doesn't own the joint,
  // so the pointer must not be used after the joint is deleted.
  VeskObjectClass* p_Joint = nullptr;
};

using RafterSteelDataFromCompListClass = VeskOwningList<RafterSteelDataFromCompClass>;
