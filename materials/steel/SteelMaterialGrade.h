#pragma once
// One grade slot of a steel size: the yield stresses and the grade-dependent
// section values the steel checks read. A slot whose name is blank is unused.
#include <cstdint>

#include "VeskCommonTypes.h"
#include "VeskObject.h"

class QObject;
#include <QStringList>
struct VeskDimmerSettings;

#pragma pack(push, 4)
struct SteelMaterialGradeSaveDataType {
  std::int32_t recordSize = 0;
  VeskFixedText<1> CompactX{};  // compactness code about x
  VeskFixedText<1> CompactY{};
  double Kf = 0;   // form factor
  double Zex = 0;  // effective modulus about x for this grade, 10^3 mm^3
  double Zey = 0;
  std::int32_t GradeValues = 0;     // yield stress, MPa
  std::int32_t GradeValuesWeb = 0;  // yield stress of the web, MPa
  std::int32_t TensileStrength = 0;  // fu, MPa; 0 when not set
};
#pragma pack(pop)

class SteelMaterialGradeClass : public VeskObjectClass {
  VESK_CLASS(SteelMaterialGradeClass)
 public:
  explicit SteelMaterialGradeClass(VeskObjectClass* parent);

  bool isSet() const;
  // The kind of section of the material owning the size; NotDef without one.
  SteelType typeOfSteel() const;

  QString compactX() const { return gradeData.CompactX.ToString(); }
  void setCompactX(const QString& value);
  QString compactY() const { return gradeData.CompactY.ToString(); }
  void setCompactY(const QString& value);
  double Kf() const { return gradeData.Kf; }
  void setKf(double value);
  double Zex() const { return gradeData.Zex; }
  void setZex(double value);
  double Zey() const { return gradeData.Zey; }
  void setZey(double value);
  std::int32_t gradeValues() const { return gradeData.GradeValues; }
  void setGradeValues(std::int32_t value);
  std::int32_t gradeValuesWeb() const { return gradeData.GradeValuesWeb; }
  void setGradeValuesWeb(std::int32_t value);
  // Tensile strength fu (MPa) for the ply bearing checks of joints; 0 when
  // the library does not give one.
  std::int32_t tensileStrength() const { return gradeData.TensileStrength; }
  void setTensileStrength(std::int32_t value);

  // The first problem as a message; empty when none.
  QString GetValidationText() const;
  bool Validate(bool showError);
  bool ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError);
  // The yield check of the size editor: CHS, RB and IT grades need a yield
  // stress.
  bool ValidateInput(QStringList* errorMessages) const;
  bool CheckInputYield(QStringList* errorMessages) const { return ValidateInput(errorMessages); }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  SteelMaterialGradeSaveDataType gradeData;

 private:
  // Marks the grade for a change of more than 1e-6 (the record is packed:
  // its reals are passed by value).
  bool Changed(double current, double value);
};

using SteelMaterialGradeListClass = VeskOwningList<SteelMaterialGradeClass>;
