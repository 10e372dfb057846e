#pragma once
// One length in which a bolt is available. It has no name of its own: where
// a joint part or a match entry names a length, the name is its size as a
// decimal integer.
#include "VeskFieldTable.h"
#include "VeskObject.h"

class QObject;
struct VeskDimmerSettings;

// type, field, default, XML attribute, write rule
#define VESK_FIELDS_VeskBoltLength(X)            \
  X(std::int32_t, Size, 0, "Size", Always)       \
  X(bool, Preference, true, "Preference", Always)
VESK_RECORD(VeskBoltLengthSaveDataType, VESK_FIELDS_VeskBoltLength)

class VeskBoltLengthClass : public VeskObjectClass {
  VESK_CLASS(VeskBoltLengthClass)
 public:
  explicit VeskBoltLengthClass(VeskObjectClass* parent);
  ~VeskBoltLengthClass() override;

  std::int32_t size() const { return lengthData.Size; }  // mm
  void setSize(std::int32_t value);
  bool preference() const { return lengthData.Preference; }
  void setPreference(bool value);

  bool Validate(QObject* owner, const VeskDimmerSettings* systemData, bool showError);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskBoltLengthSaveDataType lengthData;
};

using VeskBoltLengthListClass = VeskOwningList<VeskBoltLengthClass>;
