#pragma once
// The frame model read from a frame-analysis archive of blank-separated
// records (units, nodes, members, properties, load cases with node loads)
// and the member actions of the results file beside it (".mf").
#include "FrameImport.h"
#include "VeskCompFrameModel.h"

class VeskCompMicroStranModelClass : public VeskCompFrameModelClass {
  VESK_CLASS(VeskCompMicroStranModelClass)
 public:
  explicit VeskCompMicroStranModelClass(VeskObjectClass* parent);
  QString modelTypeName() const override { return QStringLiteral("MicroStran"); }
  bool LoadDataFromFile(VeskSystemDataClass* settings) override;
  bool HasSourceFile() const override { return FrameSourceFileIsThere(sourceFile()); }
};

// The results file beside an archive: ".mf" or ".MF"; empty when neither
// exists.
QString MicroStranResultsFile(const QString& archive);
// results: the results file's lines, none when it is missing; resultsPath
// names it in messages.
FrameImportData ParseMicroStranText(const FrameTextLines& archive, const FrameTextLines* results,
                                    const QString& resultsPath, const VeskSystemDataClass* settings);
