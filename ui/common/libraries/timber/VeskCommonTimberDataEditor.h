#pragma once
// The timber of one part of a built-up product: a material of the library,
// then its grade (or manufactured code), depth and width, each written into
// the part's timber choice at once. With the settings' preferred sizes on,
// non-preferred grades and sizes leave the lists once a preferred
// alternative is chosen, and the lists colour their entries by preference.
#include <QComboBox>
#include <QLabel>

#include "VeskBaseEmptyEditor.h"

class TimberMaterialClass;
class VeskCommonTimberDataClass;
class VeskTimberMaterialCollectionClass;

class TFrameVeskCommonTimberDataEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCommonTimberDataEditor(QWidget* parent = nullptr);

  VeskTimberMaterialCollectionClass* timberCollection = nullptr;
  VeskCommonTimberDataClass* commonTimberData = nullptr;

  QComboBox* cbTimberMaterials = nullptr;
  QComboBox* cbTimberGrade = nullptr;
  QComboBox* cbTimberDepth = nullptr;
  QComboBox* cbTimberWidth = nullptr;
  QLabel* lbTimberGrade = nullptr;

  void RefreshControls() override;
  void FillTimberMaterialList();
  // The user's choices (also called by the tests with an index of the list).
  void cbTimberMaterialsChange();
  void cbTimberGradeChange();
  void cbTimberDepthChange();
  void cbTimberWidthChange();
  // The materials this part may be made of.
  QList<TimberMaterialClass*> OfferedMaterials() const;

 private:
  void UpdateLabelsAndVisibility();
  void FillGradeList();
  void FillDepthList();
  void FillWidthList();
  void ColourSizes();
  bool showPreferred() const;
  TimberMaterialClass* p_Material = nullptr;
};
