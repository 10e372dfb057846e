#pragma once
// One row of a beam/column member's load table: a load of a type in a load
// case, its magnitude and location as texts, optionally multiplied by a
// distributed-load list, with its 3D offsets, angle and frame-import data.
#include <QString>
#include <memory>

#include "VeskStoreValue.h"
#include "VeskCompCombinationMultipliers.h"
#include "VeskCompLoadTypes.h"
#include "VeskCompMemberTypes.h"
#include "VeskCutText.h"
#include "VeskFieldTable.h"
#include "VeskGeometryTypes.h"
#include "VeskObject.h"

class VeskCompMemberUDLoadClass;
class IVeskCompMemberLoads;
struct TBeamLoads;

#define VESK_FIELDS_VeskCompMemberLoad(X)                                                      \
  X(VeskFixedText<2>, LoadCase, VeskFixedText<2>(QStringLiteral("A")), "LoadCase", IfChanged)   \
  X(VeskFixedText<1>, LoadType, VeskFixedText<1>(QStringLiteral("U")), "LoadType", IfChanged)   \
  X(str25, UDLVarible, str25(QStringLiteral("NONE")), "UDLVarible", IfChanged)                  \
  X(str128, UserUDL, str128(), "UserUDL", IfChanged)                                            \
  X(str255, Magnitude, str255(QStringLiteral("1")), "", Never)                                  \
  X(str255, Location, str255(), "Location", IfChanged)                                          \
  X(LoadHeightTypeSet, LoadHeightType, lht_Top, "LoadHeightType", IfChanged)                    \
  X(std::int32_t, LocationAdj, 0, "LocationAdj", IfChanged)                                     \
  X(str128, LocationY, str128(), "LocationY", IfChanged)                                        \
  X(bool, ToApply, true, "ToApply", IfChanged)                                                  \
  X(bool, LocalLoad, false, "LocalLoad", IfChanged)                                             \
  X(bool, LocationAlong, true, "LocationAlong", IfChanged)                                      \
  X(bool, IsColumnSW, false, "IsColumnSW", IfChanged)                                           \
  X(VeskFixedText<10>, LoadAngleStr, VeskFixedText<10>(QStringLiteral("0")), "LoadAngleStr", IfChanged) \
  X(str128, EndOffsets, str128(), "EndOffsets", IfChanged)                                      \
  X(HOffsetTypeSet, HOffsetType, ho_Centroids, "HOffsetType", IfChanged)                        \
  X(VOffsetTypeSet, VOffsetType, vo_Bearing, "VOffsetType", IfChanged)                          \
  X(LoadAxisTypeSet, LoadAxis, lat_XAxis, "LoadAxis", IfChanged)                                \
  X(FrameLoadTypeSet, FrameLoadType, flt_None, "FrameLoadType", IfChanged)                      \
  X(FrameLoadLocationTypeSet, FrameLoadLocation, fllt_Normal, "FrameLoadLocation", IfChanged)   \
  X(str80, SourceLoadName, str80(), "SourceLoadName", IfChanged)                                \
  X(std::int32_t, InputIndex, 0, "", Never)                                                     \
  X(std::int32_t, LoadIndex, 0, "", Never)                                                      \
  X(std::int32_t, LastAppliedLoadCombination, 0, "", Never)
VESK_RECORD(VeskCompMemberLoadSaveDataType, VESK_FIELDS_VeskCompMemberLoad)
VESK_MEMORY_RECORD(VeskCompMemberLoadData, VeskCompMemberLoadSaveDataType, VESK_FIELDS_VeskCompMemberLoad)

// The 3D offsets of a load, kept beside its record.
#pragma pack(push, 4)
struct VeskCompMemberLoadOffsetsSaveDataType {
  std::int32_t recordSize = 0;
  TPoint3D GlobalOffset{0, 0, 0};
  TPoint3D EndOffset{-1, 0, 0};
};
#pragma pack(pop)

class VeskCompMemberLoadClass : public VeskObjectClass {
  VESK_CLASS(VeskCompMemberLoadClass)
 public:
  explicit VeskCompMemberLoadClass(VeskObjectClass* parent);
  ~VeskCompMemberLoadClass() override;
  // A load with its own distributed-load list ("USER") and fifteen
  // combination multipliers.
  static std::unique_ptr<VeskCompMemberLoadClass> CreateMemberLoad(const VeskClassInfo& kind, VeskObjectClass* parent);

  // ---- texts ----
  QString loadCase() const { return loadData.LoadCase.ToString(); }
  void setLoadCase(const QString& value) { StoreText(loadData.LoadCase, value, true, false); }
  QString loadType() const { return loadData.LoadType.ToString(); }
  void setLoadType(const QString& value) { StoreText(loadData.LoadType, value, true, true); }
  QString userUDL() const { return loadData.UserUDL.ToString(); }
  void setUserUDL(const QString& value) { StoreText(loadData.UserUDL, value, true, false); }
  // Trimmed.
  QString magnitude() const { return loadData.Magnitude.ToString().trimmed(); }
  void setMagnitude(const QString& value) { StoreText(loadData.Magnitude, value, true, false); }
  // "0" while empty.
  QString location() const;
  void setLocation(const QString& value) { StoreText(loadData.Location, value, true, true); }
  QString locationY() const { return loadData.LocationY.ToString(); }
  void setLocationY(const QString& value) { StoreText(loadData.LocationY, value, false, false); }
  QString loadAngleStr() const { return loadData.LoadAngleStr.ToString(); }
  void setLoadAngleStr(const QString& value) { StoreText(loadData.LoadAngleStr, value, true, false); }
  QString endOffsets() const { return loadData.EndOffsets.ToString(); }
  void setEndOffsets(const QString& value) { StoreText(loadData.EndOffsets, value, false, false); }
  QString sourceLoadName() const { return loadData.SourceLoadName.ToString(); }
  void setSourceLoadName(const QString& value) { StoreText(loadData.SourceLoadName, value, true, false); }
  QString UDLVarible() const { return loadData.UDLVarible.ToString(); }
  // The part of the trimmed magnitude after its first "'".
  QString userComment() const;
  // Degrees: the angle text with every variable 0 but the member's pitch;
  // 0 when it does not read.
  double loadAngle() const;

  // ---- values ----
  LoadAxisTypeSet loadAxis() const { return loadData.LoadAxis; }
  void setLoadAxis(LoadAxisTypeSet value) { StoreValue(loadData.LoadAxis, value, false); }
  bool toApply() const { return loadData.ToApply; }
  void setToApply(bool value) { StoreValue(loadData.ToApply, value, true); }
  HOffsetTypeSet HOffsetType() const { return loadData.HOffsetType; }
  void setHOffsetType(HOffsetTypeSet value) { StoreValue(loadData.HOffsetType, value, false); }
  VOffsetTypeSet VOffsetType() const { return loadData.VOffsetType; }
  void setVOffsetType(VOffsetTypeSet value) { StoreValue(loadData.VOffsetType, value, false); }
  bool isColumnSW() const { return loadData.IsColumnSW; }
  void setIsColumnSW(bool value) { StoreValue(loadData.IsColumnSW, value, false); }
  LoadHeightTypeSet loadHeightType() const { return loadData.LoadHeightType; }
  void setLoadHeightType(LoadHeightTypeSet value) { StoreValue(loadData.LoadHeightType, value, false); }
  bool localLoad() const { return loadData.LocalLoad; }
  void setLocalLoad(bool value) { StoreValue(loadData.LocalLoad, value, false); }
  bool locationAlong() const { return loadData.LocationAlong; }
  void setLocationAlong(bool value) { StoreValue(loadData.LocationAlong, value, false); }
  FrameLoadTypeSet frameLoadType() const { return loadData.FrameLoadType; }
  void setFrameLoadType(FrameLoadTypeSet value) { StoreValue(loadData.FrameLoadType, value, false); }
  FrameLoadLocationTypeSet frameLoadLocation() const { return loadData.FrameLoadLocation; }
  void setFrameLoadLocation(FrameLoadLocationTypeSet value) { StoreValue(loadData.FrameLoadLocation, value, false); }
  std::int32_t locationAdj() const { return loadData.LocationAdj; }
  void setLocationAdj(std::int32_t value) { StoreValue(loadData.LocationAdj, value, false); }
  TPoint3D globalOffset() const { return offsetData.GlobalOffset; }
  void setGlobalOffset(const TPoint3D& value);
  TPoint3D endOffset() const { return offsetData.EndOffset; }
  void setEndOffset(const TPoint3D& value);
  std::int32_t inputIndex() const { return loadData.InputIndex; }
  void setInputIndex(std::int32_t value) { loadData.InputIndex = value; }
  std::int32_t loadIndex() const { return loadData.LoadIndex; }
  void setLoadIndex(std::int32_t value) { loadData.LoadIndex = value; }
  std::int32_t lastAppliedLoadCombination() const { return loadData.LastAppliedLoadCombination; }
  void setLastAppliedLoadCombination(std::int32_t value) { loadData.LastAppliedLoadCombination = value; }

  // ---- questions ----
  bool isLoadCaseADMS() const;
  bool isLoadCaseDMS() const;
  bool isLoadCaseD() const;
  bool isLoadTypePAM() const;
  bool isLoadTypePA() const;
  bool isLoadTypeM() const;
  bool isLoadTypeU() const { return isLoadTypeUS(); }
  bool isLoadTypeUS() const;
  bool hasReaction() const;
  bool hasAxialReaction() const;
  bool hasAnyReaction() const { return hasReaction() || hasAxialReaction(); }
  bool needVeskLoad() const;
  bool usesWindVariable() const;
  // Both normal loads of equal case, type, location and angle text (without
  // regard to case) and frame load type.
  bool CanMergeWidth(const VeskCompMemberLoadClass& other) const;
  // False for a "D", "M" or "S" load whose location holds a span number
  // (1 .. 9) as a term: such loads need millimetres or fractions.
  bool ValidateDMSLocation() const;
  // The variable's name in the magnitude or else the location (each before
  // its first "'"); applied tells whether the load is to apply.
  bool VariableUsed(Variables code, bool& applied) const;

  // ---- distributed-load list and multipliers ----
  VeskCompMemberUDLoadClass* UDLoad() const { return p_UDLoad; }
  void setUDLoad(VeskCompMemberUDLoadClass* value);
  // The name of the chosen list: the linked list's, else the stored one.
  QString UDLoadName() const;
  // Links the list of that name again (after the member's lists were
  // rebuilt); neither an edit nor a reason to calculate.
  void RelinkUDLoad(const QString& name);
  VeskCompMemberUDLoadClass* userUDLoad() const { return p_UserUDLoad.get(); }
  // The fifteen default multipliers of a new load are made when first asked
  // for; until then the load answers, saves and copies as if it held them.
  int numberOfCombinationMultipliers() const {
    return p_DefaultMultipliers ? kLoadCombinationCount : p_Multipliers.count();
  }
  // 1-based; none outside the list. Makes the default ones when still to make.
  VeskCompCombinationMultipliersClass* GetCombinationMultipliers(int i) const;
  // The multiplier of combination i about the axis, without making any: 1
  // outside the list.
  double CombinationMultiplier(int i, LoadAxisTypeSet axis) const;
  // Sets it as VeskCompCombinationMultipliersClass::SetMultiplier does; a
  // value that leaves the default ones unchanged makes none.
  void SetCombinationMultiplier(int i, LoadAxisTypeSet axis, double value);
  VeskCompCombinationMultipliersClass* CreateAndAddCombinationMultipliers();
  void AdjustNumberOfLoadCombinations();
  // (0, 1, 0) for an axial load, else (0, 0, 1) on a column and (-1, 0, 0)
  // on a beam; marks nothing.
  void SetDefaultEndOffset(bool axial);

  // Everything but magnitude, location, name and multipliers.
  void PasteBasicPropertiesTo(VeskCompMemberLoadClass* target);
  // Legacy load row of older binary jobs.
  void SetPropertiesFromRecord(const TBeamLoads& record);
  virtual bool GethasChanged() const;
  bool hasChanged() const override { return GethasChanged(); }

  void CreateLists() override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskCompMemberLoadData loadData = VeskCompMemberLoadDataDefaults();
  VeskCompMemberLoadOffsetsSaveDataType offsetData;

 protected:
  IVeskCompMemberLoads* memberLoads() const;

 private:
  template <std::size_t N>
  void StoreText(VeskCutText<N>& field, const QString& value, bool calculate, bool rigid) {
    if (field.ToString() == value) return;
    field.Assign(value);
    Changed(calculate, rigid);
  }
  template <class T>
  void StoreValue(T& field, T value, bool rigid) {
    if (VeskStoreValue(field, value)) Changed(true, rigid);
  }
  void Changed(bool calculate, bool rigid);
  void StoreUDLName(VeskCompMemberLoadClass* target) const;

  VeskCompMemberUDLoadClass* p_UDLoad = nullptr;
  std::unique_ptr<VeskCompMemberUDLoadClass> p_UserUDLoad;
  // The multipliers, the default ones made first when they are still to make.
  const VeskCompCombinationMultipliersListClass& Multipliers() const;
  // Multipliers just read from a snapshot that are the default ones go again.
  void DropDefaultMultipliers();
  VeskCompCombinationMultipliersListClass p_Multipliers;
  bool p_DefaultMultipliers = false;
};

using VeskCompMemberLoadListClass = VeskOwningList<VeskCompMemberLoadClass>;
