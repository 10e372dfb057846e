/*
 * Keeps the settings in one record built from a field table, with a getter and a setter over each
 * field. The setters go through Store, which marks the object modified when a value is taken up.
 * Restoring and loading the user's defaults write to the record directly and pass Store by. The
 * record is public, so other code that writes to it has to call for the modified mark itself.
 */
#pragma once
// The settings one beam/column model keeps with the job: live-load-only
// deflection and the span above which the deflection limit grows, per
// material group, and whether load sharing applies.
#include "VeskStoreValue.h"
#include "VeskCommonModelSystemData.h"
#include "VeskFieldTable.h"

// Each row gives a field's type, its name, its starting value and the name it is saved under. A
// further setting needs more than a row: the getter and setter below are written by hand, and so
// are the lists in UpdateDefaultData and PastePropertiesTo, which would pass over a field not
// added there. The starting span limit is 4500 for the T field and 5000 for the other three.
#define VESK_FIELDS_VeskCompModelSystemData(X)                                     \
  X(bool, LiveLoadDeflectionOnly, true, "LiveLoadDeflectionOnly", IfChanged)      \
  X(bool, LiveLoadDeflectionOnlyT, true, "LiveLoadDeflectionOnlyT", IfChanged)    \
  X(bool, LiveLoadDeflectionOnlyS, true, "LiveLoadDeflectionOnlyS", IfChanged)    \
  X(bool, LiveLoadDeflectionOnlyC, true, "LiveLoadDeflectionOnlyC", IfChanged)    \
  X(std::int32_t, DeflectionSpanLimit, 5000, "DeflectionSpanLimit", IfChanged)    \
  X(std::int32_t, DeflectionSpanLimitT, 4500, "DeflectionSpanLimitT", IfChanged)  \
  X(std::int32_t, DeflectionSpanLimitS, 5000, "DeflectionSpanLimitS", IfChanged)  \
  X(std::int32_t, DeflectionSpanLimitC, 5000, "DeflectionSpanLimitC", IfChanged)  \
  X(bool, ApplyLoadSharing, true, "ApplyLoadSharing", IfChanged)
VESK_RECORD(VeskCompModelSystemDataSaveDataType, VESK_FIELDS_VeskCompModelSystemData)

class VeskCompModelSystemDataClass : public VeskCommonModelSystemDataClass {
  VESK_CLASS(VeskCompModelSystemDataClass)
 public:
  explicit VeskCompModelSystemDataClass(VeskObjectClass* parent);

  bool liveLoadDeflectionOnly() const { return compModelData.LiveLoadDeflectionOnly; }
  bool liveLoadDeflectionOnlyT() const { return compModelData.LiveLoadDeflectionOnlyT; }
  bool liveLoadDeflectionOnlyS() const { return compModelData.LiveLoadDeflectionOnlyS; }
  bool liveLoadDeflectionOnlyC() const { return compModelData.LiveLoadDeflectionOnlyC; }
  std::int32_t deflectionSpanLimit() const { return compModelData.DeflectionSpanLimit; }
  std::int32_t deflectionSpanLimitT() const { return compModelData.DeflectionSpanLimitT; }
  std::int32_t deflectionSpanLimitS() const { return compModelData.DeflectionSpanLimitS; }
  std::int32_t deflectionSpanLimitC() const { return compModelData.DeflectionSpanLimitC; }
  bool applyLoadSharing() const { return compModelData.ApplyLoadSharing; }
  void setLiveLoadDeflectionOnly(bool v) { Store(compModelData.LiveLoadDeflectionOnly, v); }
  void setLiveLoadDeflectionOnlyT(bool v) { Store(compModelData.LiveLoadDeflectionOnlyT, v); }
  void setLiveLoadDeflectionOnlyS(bool v) { Store(compModelData.LiveLoadDeflectionOnlyS, v); }
  void setLiveLoadDeflectionOnlyC(bool v) { Store(compModelData.LiveLoadDeflectionOnlyC, v); }
  void setDeflectionSpanLimit(std::int32_t v) { Store(compModelData.DeflectionSpanLimit, v); }
  void setDeflectionSpanLimitT(std::int32_t v) { Store(compModelData.DeflectionSpanLimitT, v); }
  void setDeflectionSpanLimitS(std::int32_t v) { Store(compModelData.DeflectionSpanLimitS, v); }
  void setDeflectionSpanLimitC(std::int32_t v) { Store(compModelData.DeflectionSpanLimitC, v); }
  void setApplyLoadSharing(bool v) { Store(compModelData.ApplyLoadSharing, v); }

  // The nine values from the current user's beam/column settings.
  void UpdateDefaultData(VeskSystemDataClass* settings) override;
  // The base class's share is copied for whatever target it accepts; these fields follow only if
  // the target is of this class.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompModelSystemDataSaveDataType compModelData;

 private:
  // Shared by all the setters. SetModified is called only when VeskStoreValue returns true, so a
  // setter must not write to its field before coming here.
  template <class T>
  void Store(T& field, T value) {
    if (VeskStoreValue(field, value)) SetModified();
  }
};
