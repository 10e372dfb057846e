#pragma once
// One steel default material of the settings: which library material, size
// and grade a new member part of its kind starts with. Only materials whose
// type suits the kind are offered; the choice is written by SaveData. A
// stored size or grade the library lacks is shown as such and kept until
// the user chooses another material, size or grade.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "VeskBaseEmptyEditor.h"
#include "VeskDefaultMaterialKinds.h"

class QGridLayout;
class SteelMaterialClass;
class VeskSteelMaterialCollectionClass;
class VeskDefaultSteelMaterialClass;

class TFrameVeskDefaultSteelMaterialEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskDefaultSteelMaterialEditor(QWidget* parent = nullptr);

  // Set by the owner before InitialiseData.
  DefaultMaterialTypeSet defaultType = dmt_Cope;
  VeskDefaultSteelMaterialClass* defaultMaterial() const { return p_DefaultMaterial; }
  SteelMaterialClass* steelMaterial() const;

  void RefreshControls() override;
  // Writes the chosen material, size and grade; nothing without a material.
  virtual void SaveData();

  QComboBox* cbMaterial = nullptr;
  QLineEdit* edType = nullptr;
  QComboBox* cbSize = nullptr;
  QComboBox* cbGrade = nullptr;

 protected:
  QGridLayout* p_Layout = nullptr;

 private:
  void MaterialChanged();
  void SizeChanged();
  std::pair<bool, bool> KeptSizeAndGradeNames() const;
  bool KeepsStoredSize() const;
  bool KeepsStoredGrade() const;
  VeskDefaultSteelMaterialClass* p_DefaultMaterial = nullptr;
  const VeskSteelMaterialCollectionClass* p_Library = nullptr;
};
