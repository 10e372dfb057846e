#pragma once
// The size factors of one in-grade grade for the depths or the widths of
// its material: one row per listed size, nine factors each. Every accepted
// factor goes to its entry; any close but OK puts the material back.
#include <QLabel>

#include "VeskLibraryDialog.h"
#include "VeskMessages.h"  // VeskDimmerSettings

class NormalisationClass;
class TVeskCellGrid;
class TimberGradeClass;
class TimberMaterialClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFormVeskTimberNormilastionEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskTimberNormilastionEditor(QWidget* parent = nullptr);

  TimberMaterialClass* timberMaterial = nullptr;
  TimberGradeClass* timberGrade = nullptr;
  // On: the depth factors; off: the width factors.
  bool setDepth = true;

  TVeskCellGrid* StringGrid = nullptr;

  void InitialiseControls() override;
  void FillGrid();
  int numberOfEntries() const;
  NormalisationClass* entry(int i) const;  // 1-based
  // A factor text: greater than 0, else the message (empty for no number).
  static bool FactorAccepted(const QString& text, double& value, QString& message);
  static double Factor(const NormalisationClass& n, int column);
  static void SetFactor(NormalisationClass& n, int column, double value);

 private:
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
  VeskDimmerSettings p_Dimmer;
};
