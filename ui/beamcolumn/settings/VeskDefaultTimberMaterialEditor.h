#pragma once
// One timber default material of the settings: which library material,
// grade (or manufactured code) and, for the kinds that need them, which
// depth and width a new member part of its kind starts with. A stored grade
// or code the library lacks is shown as such and kept until the user
// chooses another material, grade or code.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "VeskBaseEmptyEditor.h"
#include "VeskDefaultMaterialKinds.h"

class TimberMaterialClass;
class VeskDefaultTimberMaterialClass;
class VeskTimberMaterialCollectionClass;

class TFrameVeskDefaultTimberMaterialEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskDefaultTimberMaterialEditor(QWidget* parent = nullptr);

  DefaultMaterialTypeSet defaultType = dmt_Cope;
  VeskDefaultTimberMaterialClass* defaultMaterial() const { return p_DefaultMaterial; }
  TimberMaterialClass* timberMaterial() const;

  // Takes the job's timber library; none without a model.
  void setVeskModel(IVeskJobModel* model) override;
  void RefreshControls() override;
  // Writes the chosen material, dimensions and grade or code; nothing
  // without a material.
  void SaveData();

  QComboBox* cbMaterial = nullptr;
  QLineEdit* edType = nullptr;
  QComboBox* cbGrade = nullptr;
  QComboBox* cbDepth = nullptr;
  QComboBox* cbWidth = nullptr;
  QLabel* lbDepth = nullptr;
  QLabel* lbWidth = nullptr;

 private:
  void MaterialChanged();
  QString StoredGrade() const;
  bool KeepsStoredGrade() const;
  VeskDefaultTimberMaterialClass* p_DefaultMaterial = nullptr;
  VeskTimberMaterialCollectionClass* p_TimberCollection = nullptr;
};
