/*
 * Gives a slab mark its typed entries and its results. Each entry is declared once in the field
 * table behind slabData and has an accessor pair. The setters funnel into Store, which drops a
 * value equal to the one held and otherwise stores it and marks the member modified and due for
 * calculation. Calculate then checks and designs from the entries, and the outcome is read through
 * calculationData().
 */
#pragma once
// One composite slab mark: a one-way concrete slab cast on the Didudi II
// steel decking (ribs 54 mm high), single span or continuous over equal
// spans, under uniform loads. It holds its entries and owns exactly one
// results object, replaced (never shared) by a calculation or a snapshot.
#include <cmath>
#include <memory>
#include <type_traits>

#include "VeskFieldTable.h"
#include "VeskMember.h"
#include "ZudoVevezoCalculationData.h"
#include "ZudoVevezoTypes.h"

// Each row gives the type, field name, starting value, attribute name and write rule of one entry.
// The attribute name links a saved file to its field, so renaming one cuts off the values in
// existing files. A new row also needs its accessor pair below and a line in PastePropertiesTo,
// which lists the setters by hand.
#define VESK_FIELDS_ZudoVevezoMember(X)                                  \
  X(std::int32_t, Density, 2400, "Density", IfChanged)                   \
  X(std::int32_t, Fc, 25, "Fc", IfChanged)                               \
  X(std::int32_t, Fsy, 450, "Fsy", IfChanged)                            \
  X(std::int32_t, DLTotal, 250, "DLTotal", IfChanged)                    \
  X(std::int32_t, DLIncremental, 500, "DLIncremental", IfChanged)        \
  X(double, LambdaS, 0.7, "LambdaS", IfChanged)                          \
  X(double, LambdaL, 0.4, "LambdaL", IfChanged)                          \
  X(double, Kcs, 2.0, "Kcs", IfChanged)                                  \
  X(double, DeadLoad, 1.0, "DeadLoad", IfChanged)                        \
  X(double, LiveLoad, 5.0, "LiveLoad", IfChanged)                        \
  X(ExposureTypeSet, ExposureType, ect_A1, "ExposureType", IfChanged)    \
  X(CrackingTypeSet, CrackingType, dct_Minor, "CrackingType", IfChanged) \
  X(std::int32_t, Thickness, 100, "Thickness", IfChanged)                \
  X(std::int32_t, SpanLength, 3000, "SpanLength", IfChanged)             \
  X(std::int32_t, NumberOf, 1, "NumberOf", IfChanged)                    \
  X(double, Tbm, 0.75, "Tbm", IfChanged)                                 \
  X(std::int32_t, EndBearing, 50, "EndBearing", IfChanged)               \
  X(std::int32_t, InternalBearing, 100, "InternalBearing", IfChanged)    \
  X(std::int32_t, ReoDiameter, 16, "ReoDiameter", IfChanged)             \
  X(std::int32_t, ReoCenters, 200, "ReoCenters", IfChanged)              \
  X(std::int32_t, ReoCover, 30, "ReoCover", IfChanged)
// Turns the rows into the struct and the ZudoVevezoMemberSaveDataTypeFields table, by which the
// XML overrides save and find entries by name.
VESK_RECORD(ZudoVevezoMemberSaveDataType, VESK_FIELDS_ZudoVevezoMember)

struct TDidudiInputRecord;

class ZudoVevezoMemberClass : public VeskMemberClass {
  VESK_CLASS(ZudoVevezoMemberClass)
 public:
  explicit ZudoVevezoMemberClass(VeskObjectClass* parent);
  ~ZudoVevezoMemberClass() override;
  // The returned pointer owns the member; the parent passed in does not take it, so the caller
  // must hand it on, as the model does with AddNewMember.
  static std::unique_ptr<ZudoVevezoMemberClass> CreateMember(VeskObjectClass* parent);

  MemberTypeSet GetdefaultMemberType() const override { return mt_Didudi; }
  // "100 thick slab".
  QString GetSizeString(const QString& separator) const override;
  // Checks the entries (silently) when validate is set, then designs the
  // slab; invalid entries or a halted design leave it held with code 66.
  void Calculate(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                 VeskProgressClass* progress) override;
  void ClearUnusedResults() override;
  void ClearCalculationResults();
  // Fills the member from an old ".BDX" record.
  void SetPropertiesFromRecord(const TDidudiInputRecord& record);

  // The member keeps ownership, and the pointer is good only until the results are next replaced,
  // so fetch it again after a calculation, a clearing or a restore.
  ZudoVevezoCalculationDataClass* calculationData() const { return p_CalculationData.get(); }

  // ---- entries ----
  std::int32_t density() const { return slabData.Density; }
  // Like the other setters, this ends in Store, so setting the value already held leaves the
  // member's state as it was.
  void setDensity(std::int32_t v) { Store(slabData.Density, v); }
  std::int32_t fc() const { return slabData.Fc; }
  void setFc(std::int32_t v) { Store(slabData.Fc, v); }
  std::int32_t fsy() const { return slabData.Fsy; }
  void setFsy(std::int32_t v) { Store(slabData.Fsy, v); }
  std::int32_t DLTotal() const { return slabData.DLTotal; }
  void setDLTotal(std::int32_t v) { Store(slabData.DLTotal, v); }
  std::int32_t DLIncremental() const { return slabData.DLIncremental; }
  void setDLIncremental(std::int32_t v) { Store(slabData.DLIncremental, v); }
  double lambdaS() const { return slabData.LambdaS; }
  void setLambdaS(double v) { Store(slabData.LambdaS, v); }
  double lambdaL() const { return slabData.LambdaL; }
  void setLambdaL(double v) { Store(slabData.LambdaL, v); }
  double Kcs() const { return slabData.Kcs; }
  void setKcs(double v) { Store(slabData.Kcs, v); }
  double deadLoad() const { return slabData.DeadLoad; }
  void setDeadLoad(double v) { Store(slabData.DeadLoad, v); }
  double liveLoad() const { return slabData.LiveLoad; }
  void setLiveLoad(double v) { Store(slabData.LiveLoad, v); }
  ExposureTypeSet exposureType() const { return slabData.ExposureType; }
  void setExposureType(ExposureTypeSet v) { Store(slabData.ExposureType, v); }
  CrackingTypeSet crackingType() const { return slabData.CrackingType; }
  void setCrackingType(CrackingTypeSet v) { Store(slabData.CrackingType, v); }
  std::int32_t thickness() const { return slabData.Thickness; }
  void setThickness(std::int32_t v) { Store(slabData.Thickness, v); }
  std::int32_t spanLength() const { return slabData.SpanLength; }
  void setSpanLength(std::int32_t v) { Store(slabData.SpanLength, v); }
  std::int32_t numberOf() const { return slabData.NumberOf; }
  void setNumberOf(std::int32_t v) { Store(slabData.NumberOf, v); }
  double Tbm() const { return slabData.Tbm; }
  void setTbm(double v) { Store(slabData.Tbm, v); }
  std::int32_t endBearing() const { return slabData.EndBearing; }
  void setEndBearing(std::int32_t v) { Store(slabData.EndBearing, v); }
  std::int32_t internalBearing() const { return slabData.InternalBearing; }
  void setInternalBearing(std::int32_t v) { Store(slabData.InternalBearing, v); }
  std::int32_t reoDiameter() const { return slabData.ReoDiameter; }
  void setReoDiameter(std::int32_t v) { Store(slabData.ReoDiameter, v); }
  std::int32_t reoCenters() const { return slabData.ReoCenters; }
  void setReoCenters(std::int32_t v) { Store(slabData.ReoCenters, v); }
  std::int32_t reoCover() const { return slabData.ReoCover; }
  void setReoCover(std::int32_t v) { Store(slabData.ReoCover, v); }

  // ---- object framework ----
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // This and the next override handle the entries by name; the four after them serve snapshots,
  // where the entries go as a record and the results as a child object.
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  // A direct assignment here passes by Store, so it neither marks the member modified nor sends it
  // back for calculation. Restoring fills the fields this way.
  ZudoVevezoMemberSaveDataType slabData;

 private:
  // A changed entry marks the member modified and held; reals count as
  // changed by more than 1e-6.
  template <class T>
  void Store(T& field, T value) {
    // The difference is taken from the stored value, so small steps add up: from 2.0, setting
    // 2.0000008 is dropped, but 2.0000016 is 1.6e-6 away and is stored.
    if constexpr (std::is_floating_point_v<T>) {
      if (std::fabs(field - value) <= 1e-6) return;
    } else {
      if (field == value) return;
    }
    // The field is set before the two marks, so whatever they set off already finds the new value.
    field = value;
    SetModified();
    SetToCalculate();
  }
  // Filled by the constructor and afterwards only swapped for another object, so SaveItObjects
  // uses it without a null test.
  std::unique_ptr<ZudoVevezoCalculationDataClass> p_CalculationData;
};
