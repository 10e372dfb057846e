#pragma once
// The frame model read from the text file a frame-analysis program writes
// in fixed columns: joints, members, sections, restraints, load cases with
// their joint and member loads, and the results per case.
#include "FrameImport.h"
#include "VeskCompFrameModel.h"

class VeskCompMultiFrameModelClass : public VeskCompFrameModelClass {
  VESK_CLASS(VeskCompMultiFrameModelClass)
 public:
  explicit VeskCompMultiFrameModelClass(VeskObjectClass* parent);
  QString modelTypeName() const override { return QStringLiteral("MULTIFRAME"); }
  // False (with a message) when the file is missing or refused; the frame
  // model is then unchanged.
  bool LoadDataFromFile(VeskSystemDataClass* settings) override;
  bool HasSourceFile() const override;
};

// The parse on its own, for tests and fuzzing; frameName goes into the
// message of a file without results.
FrameImportData ParseMultiFrameText(const FrameTextLines& lines, const QString& path, const QString& frameName);
