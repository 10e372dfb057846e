#pragma once
// The library lists of one material set (a haunch's steel, a cope's
// stiffener): the materials of the kinds a use allows, the chosen
// material's sizes (only the preferred ones plus the current one while the
// settings ask for it) and set grades, or its timber grades or codes. A
// choice is made on the set at once and refills the lists after it.
#include <functional>

#include "TimberTypes.h"
#include "VeskCommonTypes.h"

class QComboBox;
class QLabel;
class VeskCommonMaterialSetClass;
class VeskMaterialCollectionClass;
class VeskSystemDataClass;

class VeskCompMaterialSetLists {
 public:
  QComboBox* steelMaterials = nullptr;
  QComboBox* steelSizes = nullptr;
  QComboBox* steelGrades = nullptr;
  QComboBox* timberMaterials = nullptr;
  QComboBox* timberGrades = nullptr;
  QLabel* timberGradeCaption = nullptr;
  std::function<bool(SteelType)> steelListed;
  std::function<bool(TimberType)> timberListed;

  VeskCommonMaterialSetClass* data = nullptr;
  VeskMaterialCollectionClass* libraries = nullptr;
  const VeskSystemDataClass* settings = nullptr;

  // Sorts the libraries by the settings and colours the sizes, grades and
  // codes that are not preferred.
  void Prepare();
  void FillMaterials();
  void FillTimberGrades();
  void FillSteelSizes();
  void FillSteelGrades();
  bool chosenTimberManufactured() const;

  void SteelMaterialChosen();
  void SteelSizeChosen();
  void SteelGradeChosen();
  void TimberMaterialChosen();
  void TimberGradeChosen();
  // The settings' default material when the set has none of its type.
  void ApplyDefaultWhenMissing();
};
