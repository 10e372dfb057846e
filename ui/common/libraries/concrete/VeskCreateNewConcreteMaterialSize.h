#pragma once
// The new-size dialog of a concrete material. The first sizes of a new
// material may come from a spreadsheet instead: an import closed with OK
// closes this dialog with OK too, with no size of its own.
#include "VeskCreateNewMaterialSize.h"

class ConcreteMaterialClass;
class ConcreteMaterialSizeClass;

class TFormVeskCreateNewConcreteMaterialSize : public TFormVeskCreateNewMaterialSize {
  Q_OBJECT
 public:
  explicit TFormVeskCreateNewConcreteMaterialSize(QWidget* parent = nullptr);

  ConcreteMaterialClass* material = nullptr;
  // After OK the new size.
  ConcreteMaterialSizeClass* materialSize() const { return p_Size; }

  void ImportData();

  // The refusal of the trimmed name, empty when it is taken: a name is
  // needed, and no size of the material may have exactly it.
  static QString CheckNewSizeName(const ConcreteMaterialClass& material, const QString& text);

 protected:
  QString CheckName(const QString& text) const override;
  void AppendSize(const QString& name) override;

 private:
  ConcreteMaterialSizeClass* p_Size = nullptr;
};
