#pragma once
// The new-size dialog of a steel material. The first sizes of a new
// material may come from a spreadsheet instead: an import closed with OK
// closes this dialog with OK too.
#include "VeskCreateNewMaterialSize.h"

class SteelMaterialClass;
class SteelMaterialSizeClass;

class TFormVeskCreateNewSteelMaterialSize : public TFormVeskCreateNewMaterialSize {
  Q_OBJECT
 public:
  explicit TFormVeskCreateNewSteelMaterialSize(QWidget* parent = nullptr);

  SteelMaterialClass* material = nullptr;
  // After OK the new size.
  SteelMaterialSizeClass* materialSize() const { return p_Size; }

  void ImportData();

  // The refusal of the trimmed name, empty when the material has no size of
  // exactly that name.
  static QString CheckNewSizeName(const SteelMaterialClass& material, const QString& text);

 protected:
  QString CheckName(const QString& text) const override;
  void AppendSize(const QString& name) override;

 private:
  SteelMaterialSizeClass* p_Size = nullptr;
};
