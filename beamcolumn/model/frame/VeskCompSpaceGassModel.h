#pragma once
// The frame model read from the comma-separated text file of a
// frame-analysis program: nodes, members, restraints, sections, load cases
// with node and member loads written in the shared load layout, and the
// displacements, reactions and member forces per case.
#include "FrameImport.h"
#include "VeskCompFrameModel.h"

class VeskCompSpaceGassModelClass : public VeskCompFrameModelClass {
  VESK_CLASS(VeskCompSpaceGassModelClass)
 public:
  explicit VeskCompSpaceGassModelClass(VeskObjectClass* parent);
  QString modelTypeName() const override { return QStringLiteral("SPACE GASS"); }
  bool LoadDataFromFile(VeskSystemDataClass* settings) override;
  bool HasSourceFile() const override { return FrameSourceFileIsThere(sourceFile()); }
};

FrameImportData ParseSpaceGassText(const FrameTextLines& lines, const VeskSystemDataClass* settings);
