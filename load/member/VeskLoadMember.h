#pragma once
// One mark of the load module: the area load a roof, wall, lintel, floor or
// special element carries. It totals its dead loads (base case 1), keeps
// the live load of base case 2 and further live loads (base cases 3 on),
// and converts pitch-modified dead loads of a roof to plan. It is never
// calculated: a load mark always passes. The beam/column model reads it as
// an IVeskLoadMember when it rebuilds its distributed-load lists.
#include "DeadLoad.h"
#include "LiveLoad.h"
#include "VeskCompLoadModelInterface.h"
#include "VeskFieldTable.h"
#include "VeskLoadTypes.h"
#include "VeskMember.h"

class VeskSystemDataClass;

#define VESK_FIELDS_VeskLoadMember(X)                              \
  X(str255, LiveLoadAdd, str255(), "LiveLoadAdd", Always)          \
  X(str255, WindLoadIn, str255(), "WindLoadIn", Always)            \
  X(str255, WindLoadOut, str255(), "WindLoadOut", Always)          \
  X(double, Pitch, 0.0, "Pitch", Always)                           \
  X(VeskFixedText<1>, LoadType, VeskFixedText<1>(QStringLiteral("U")), "LoadType", Always) \
  X(LocationTypeSet, LocationType, lt_Roof, "LocationType", Always)                         \
  X(WindPressureChoiceSet, WindPressure, wpc_ByMark, "WindPressure", IfChanged)
VESK_RECORD(VeskLoadMemberSaveDataType, VESK_FIELDS_VeskLoadMember)

class VeskLoadMemberClass : public VeskMemberClass, public IVeskLoadMember {
  VESK_CLASS(VeskLoadMemberClass)
 public:
  explicit VeskLoadMemberClass(VeskObjectClass* parent);
  ~VeskLoadMemberClass() override;

  // A pitch whose size is this or more has no cosine to divide by.
  static constexpr double PitchLimit = 90.0;
  // The text of a dead-load sum that cannot be made (a pitch-modified load
  // on a roof of 90 degrees or more read from a file).
  static QString InvalidSumText() { return QStringLiteral("invalid pitch"); }

  MemberTypeSet GetdefaultMemberType() const override { return mt_Load; }
  // Edits never hold a load mark.
  void SetToCalculate() override {}
  // Dead-load sum with two decimals, base case 2, then the first non-zero
  // number of each live load: "1.75,1.5,0.85".
  QString GetSizeString(const QString& separator) const override;

  // ---- entries ----
  double pitch() const { return loadMemberData.Pitch; }
  // False, and the pitch kept, for a pitch of 90 degrees or more in size or
  // one that is not finite.
  bool setPitch(double value);
  QString liveLoadAdd() const override { return loadMemberData.LiveLoadAdd.ToString(); }
  void setLiveLoadAdd(const QString& value) { SetText(loadMemberData.LiveLoadAdd, value); }
  QString windLoadIn() const { return loadMemberData.WindLoadIn.ToString(); }
  void setWindLoadIn(const QString& value) { SetText(loadMemberData.WindLoadIn, value); }
  QString windLoadOut() const { return loadMemberData.WindLoadOut.ToString(); }
  void setWindLoadOut(const QString& value) { SetText(loadMemberData.WindLoadOut, value); }
  // "U" distributed load, "P" point load, "M" moment.
  QString loadType() const override { return loadMemberData.LoadType.ToString(); }
  void setLoadType(const QString& value) { SetText(loadMemberData.LoadType, value); }
  LocationTypeSet locationType() const { return loadMemberData.LocationType; }
  void setLocationType(LocationTypeSet value);
  // The wind pressures the user chose for this mark in the wind pick; by
  // its name and description until then.
  WindPressureChoiceSet windPressureChoice() const { return loadMemberData.WindPressure; }
  void setWindPressureChoice(WindPressureChoiceSet value);

  // ---- loads ----
  int numberOfDeadLoads() const { return p_DeadLoads.count(); }
  DeadLoadClass* GetDeadLoad(int i) const { return i <= numberOfDeadLoads() ? p_DeadLoads.GetItem(i) : nullptr; }
  DeadLoadClass* CreateAndAddDeadLoad();
  void RemoveDeadLoad(DeadLoadClass* item);
  int numberOfLiveLoads() const override { return p_LiveLoads.count(); }
  LiveLoadClass* GetLiveLoad(int i) const { return i <= numberOfLiveLoads() ? p_LiveLoads.GetItem(i) : nullptr; }
  LiveLoadClass* CreateAndAddLiveLoad();
  void RemoveLiveLoad(LiveLoadClass* item);

  // ---- sums (kPa on plan for a weight load) ----
  // False when a pitch-modified dead load stands on a roof whose pitch has
  // no cosine to divide by: the sums are then not made.
  bool deadLoadSumValid() const;
  // 0 without dead loads and when the sum is not valid.
  double deadLoadMagnitudeSum() const override;
  // The sum by the settings' pressure rounding when Rounded, else with three
  // decimals; "0" for 0.
  QString GetSumDLString(VeskSystemDataClass* settings, bool rounded) const;
  // Roofs only (empty text otherwise): the pitch-modified loads over the
  // cosine, and the plan loads; "0" when the group sums to 0.
  QString GetSumPitchDLString(VeskSystemDataClass* settings) const;
  QString GetSumPlanDLString(VeskSystemDataClass* settings) const;
  bool hasDeadLoad() const;
  bool hasLiveLoadAdd() const { return !liveLoadAdd().trimmed().isEmpty(); }
  // Live load i holds a number other than 0 among its blank-separated items
  // (read with "." whatever the user's settings).
  bool GetHasLiveLoad(int i) const;
  bool hasLoad() const;

  // ---- the beam/column hand-over ----
  QString loadMemberMark() const override { return markName(); }
  QString loadMemberDescription() const override { return description(); }
  QString liveLoadMagnitude(int i) const override;
  QString liveLoadLocation(int i) const override;
  bool liveLoadApplyLocation(int i) const override;

  // ---- undo of one list ----
  // The live loads' snapshot carries the wind pressure choice: the wind
  // pick sets both in one step.
  void SaveItUndoRedoDeadLoads(VeskMemoryStream& stream);
  void RestoreItUndoRedoDeadLoads(VeskMemoryStream& stream);
  void SaveItUndoRedoLiveLoads(VeskMemoryStream& stream);
  void RestoreItUndoRedoLiveLoads(VeskMemoryStream& stream);

  // ---- old ini files ----
  // Mark Mark (the first of section "Marks" when blank) of Folder + FileName
  // + ".LDS".
  void LoadData(const QString& folder, const QString& fileName, const QString& mark);
  // Block Block of Folder + "DEFAULTLOADLIST.DTA"; TakeMark reads the mark
  // name and empties the load lists first.
  void LoadADefault(const QString& folder, const QString& block, bool takeMark);

  // ---- object framework ----
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // This mark as a default model applied to target (its name kept): its
  // entries replace target's, its dead and live loads are appended after
  // target's own.
  void PasteAsDefaultModelTo(VeskLoadMemberClass& target);

  VeskLoadMemberSaveDataType loadMemberData;

 private:
  struct Sums {
    double pitched = 0, plan = 0;
    bool valid = true;
  };
  Sums DeadLoadSums() const;
  // The block's keys of one section of an old ini file.
  void ReadIniBlock(const TLegacyIniFile& ini, const QString& section, bool fromDefaults);

  DeadLoadListClass p_DeadLoads;
  LiveLoadListClass p_LiveLoads;
};
