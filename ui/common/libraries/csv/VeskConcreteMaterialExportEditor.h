#pragma once
// Writes the sizes of one concrete material to a spreadsheet file: the
// first 47 properties.
#include "VeskSectionExportEditor.h"

class ConcreteMaterialClass;

class TFormVeskConcreteMaterialExportEditor : public TFormVeskSectionExportEditor {
  Q_OBJECT
 public:
  explicit TFormVeskConcreteMaterialExportEditor(QWidget* parent = nullptr);

 protected:
  section_properties::SectionKind KindOf(const VeskMaterialClass* m) const override;
  QString SectionCodeOf(const VeskMaterialClass* m) const override;
  int NumberOfSizes(const VeskMaterialClass* m) const override;
  void FillRow(const VeskMaterialClass* m, int size, VeskPreviewRow& row) const override;
  QByteArray FileBytesOf(const VeskMaterialClass* m, const QList<bool>& ticked) const override;
};
