/*
 * Declares a tree of reaction values: a collection of load combination entries, each with X and Y
 * lists whose items pair a local with a global value set. The local and global classes, like the X
 * and Y classes, add no data to their bases; they exist as separate types so that RestoreObject
 * can tell from the class where a child belongs. Parents own their children through unique
 * pointers and owning lists, and the accessors hand out plain pointers that do not pass ownership.
 */
#pragma once
// Reaction data per load combination and axis of older model files: the
// reader of older files takes these elements by name and turns them into the
// member's own data. Registered so that such objects can be rebuilt.
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskBaseModel.h"
#include "VeskFieldTable.h"

// This one list feeds both the record and the field table that resets, saves and restores it, so a
// field added here is handled in all of those places. Each row gives type, member, default, XML
// name and when to write it.
#define VESK_FIELDS_BasicReactionData(X)                           \
  X(double, ActualReaction, 0.0, "ActualReaction", IfChanged)      \
  X(double, ElasticReaction, 0.0, "ElasticReaction", IfChanged)    \
  X(double, ActualMoment, 0.0, "ActualMoment", IfChanged)          \
  X(double, ElasticMoment, 0.0, "ElasticMoment", IfChanged)
VESK_RECORD(BasicReactionDataSaveDataType, VESK_FIELDS_BasicReactionData)

class BasicReactionDataClass : public VeskObjectClass {
  VESK_CLASS(BasicReactionDataClass)
 public:
  explicit BasicReactionDataClass(VeskObjectClass* parent);
  double actualReaction() const { return reactionData.ActualReaction; }
  void setActualReaction(double value) { reactionData.ActualReaction = value; }
  double elasticReaction() const { return reactionData.ElasticReaction; }
  void setElasticReaction(double value) { reactionData.ElasticReaction = value; }
  double actualMoment() const { return reactionData.ActualMoment; }
  void setActualMoment(double value) { reactionData.ActualMoment = value; }
  double elasticMoment() const { return reactionData.ElasticMoment; }
  void setElasticMoment(double value) { reactionData.ElasticMoment = value; }

  // Copies the four values but leaves the target's recordSize as it is.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Written to the binary stream as one record, so the order and types of the fields are part of
  // the stored format.
  BasicReactionDataSaveDataType reactionData;
};

class BasicLocalReactionDataClass : public BasicReactionDataClass {
  VESK_CLASS(BasicLocalReactionDataClass)
 public:
  using BasicReactionDataClass::BasicReactionDataClass;
};

class BasicGlobalReactionDataClass : public BasicReactionDataClass {
  VESK_CLASS(BasicGlobalReactionDataClass)
 public:
  using BasicReactionDataClass::BasicReactionDataClass;
};

class ReactionDataClass : public VeskObjectClass {
  VESK_CLASS(ReactionDataClass)
 public:
  explicit ReactionDataClass(VeskObjectClass* parent);
  ~ReactionDataClass() override;
  // The object stays owned here. RestoreObject can replace it, so a pointer taken before a restore
  // must not be used after it.
  BasicLocalReactionDataClass* localData() const { return p_Local.get(); }
  BasicGlobalReactionDataClass* globalData() const { return p_Global.get(); }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  // Takes over the child and puts it in place of the one of the same class made by the
  // constructor.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;

 private:
  // Filled by the constructor with this object as parent; saving and pasting use both pointers
  // without testing them.
  std::unique_ptr<BasicLocalReactionDataClass> p_Local;
  std::unique_ptr<BasicGlobalReactionDataClass> p_Global;
};

// Differs from ReactionDataYClass in type only. That type is the sole record of the axis, so an
// entry meant for the X list has to be created as this class to return to it after a restore.
class ReactionDataXClass : public ReactionDataClass {
  VESK_CLASS(ReactionDataXClass)
 public:
  using ReactionDataClass::ReactionDataClass;
};

class ReactionDataYClass : public ReactionDataClass {
  VESK_CLASS(ReactionDataYClass)
 public:
  using ReactionDataClass::ReactionDataClass;
};

class VeskCompLoadCombinationReactionMultipliersClass : public VeskObjectClass {
  VESK_CLASS(VeskCompLoadCombinationReactionMultipliersClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  // The count of the axis's list; 0 for the Z axis.
  int GetNumberOfReactionData(LoadAxisTypeSet axis) const;
  // i counts from 1. Gives null for the Z axis and for an i beyond the axis's list.
  ReactionDataClass* GetReactionData(LoadAxisTypeSet axis, int i) const;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 private:
  // Holds items through their common base class. RestoreObject adds only ReactionDataXClass
  // objects here and only ReactionDataYClass objects to p_Y.
  VeskOwningList<ReactionDataClass> p_X;
  VeskOwningList<ReactionDataClass> p_Y;
};

#pragma pack(push, 4)
// Stored as one block: two 32-bit integers, 8 bytes in all, with recordSize first.
struct VeskCompLCReactionMultipliesCollectionSaveDataType {
  std::int32_t recordSize = 0;
  // Upper limit for the entries written to XML; at the default of 0 none are written. Binary
  // saving does not look at it.
  std::int32_t LastAppliedLoadCombination = 0;
};
#pragma pack(pop)

class VeskCompLCReactionMultipliesCollectionClass : public VeskBaseModelClass {
  VESK_CLASS(VeskCompLCReactionMultipliesCollectionClass)
 public:
  explicit VeskCompLCReactionMultipliesCollectionClass(VeskObjectClass* parent);

  int numberOfLoadCombinationMultipliers() const { return p_Multipliers.count(); }
  VeskCompLoadCombinationReactionMultipliersClass* GetLoadCombinationMultipliers(int i) const {
    // i counts from 1, in step with the number given by CreateAndAddLoadCombinationMultipliers.
    return p_Multipliers.GetItem(i);
  }
  // Appends an entry with this collection as parent and returns it; the list keeps ownership.
  VeskCompLoadCombinationReactionMultipliersClass* CreateAndAddLoadCombinationMultipliers();
  std::int32_t lastAppliedLoadCombination() const { return collectionData.LastAppliedLoadCombination; }
  // Stores the number as given, without comparing it with the list; SaveXMLObjects limits it when
  // it writes.
  void setLastAppliedLoadCombination(std::int32_t value) { collectionData.LastAppliedLoadCombination = value; }
  bool hasChanged() const override;

  void FixUp() override;
  void CreateLists() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;

  VeskCompLCReactionMultipliesCollectionSaveDataType collectionData;

 private:
  VeskOwningList<VeskCompLoadCombinationReactionMultipliersClass> p_Multipliers;
};
