#pragma once
// A grade of steel for supports and bearings, kept in the steel library, with
// its compressive strength.
#include <cstdint>

#include "VeskObject.h"

class QObject;
struct VeskDimmerSettings;

#pragma pack(push, 4)
struct SteelSupportGradeSaveDataType {
  std::int32_t recordSize = 0;
  double Strength = 250;  // compressive strength, MPa
};
#pragma pack(pop)

class SteelSupportGradeClass : public VeskObjectClass {
  VESK_CLASS(SteelSupportGradeClass)
 public:
  explicit SteelSupportGradeClass(VeskObjectClass* parent);

  bool isSet() const;
  double strength() const { return supportData.Strength; }
  void setStrength(double value);

  // Empty, or the message for a strength outside 100 to 600.
  QString GetValidationText() const;
  bool Validate(bool showError);
  bool ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  SteelSupportGradeSaveDataType supportData;
};

using SteelSupportGradeListClass = VeskOwningList<SteelSupportGradeClass>;
