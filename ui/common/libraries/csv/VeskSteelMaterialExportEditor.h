#pragma once
// Writes the sizes of one steel material to a spreadsheet file, with the
// grade values of slot 1.
#include "VeskSectionExportEditor.h"

class TFormVeskSteelMaterialExportEditor : public TFormVeskSectionExportEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSteelMaterialExportEditor(QWidget* parent = nullptr);

 protected:
  section_properties::SectionKind KindOf(const VeskMaterialClass* m) const override;
  QString SectionCodeOf(const VeskMaterialClass* m) const override;
  int NumberOfSizes(const VeskMaterialClass* m) const override;
  void FillRow(const VeskMaterialClass* m, int size, VeskPreviewRow& row) const override;
  QByteArray FileBytesOf(const VeskMaterialClass* m, const QList<bool>& ticked) const override;
};

// The section code of a steel kind as the export shows it ("PFC" for CH).
QString SteelSectionCode(SteelType kind);
