// Feeds arbitrary bytes to one of the three frame-file readers (chosen at
// build time), applies what reads to a frame model and runs the result
// queries and the XML writer over it. The archive reader takes the text
// after a line "@@MF@@" as its results file.
#include "FrameImport.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMicroStranModel.h"
#include "VeskCompMultiFrameModel.h"
#include "VeskCompSpaceGassModel.h"
#include "VeskXMLWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = (RegisterBeamColumnClasses(), true);
  (void)init;
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  VeskCompFrameModelClass model(nullptr);
  model.CreateModel();
  try {
#if defined(ZURI_FUZZ_SPACE_GASS)
    const FrameImportData d = ParseSpaceGassText(FrameTextLines(bytes), nullptr);
#elif defined(ZURI_FUZZ_MICRO_STRAN)
    const qsizetype cut = bytes.indexOf("\n@@MF@@\n");
    const FrameTextLines archive(cut < 0 ? bytes : bytes.left(cut));
    std::optional<FrameTextLines> results;
    if (cut >= 0) results.emplace(bytes.mid(cut + 8));
    const FrameImportData d = ParseMicroStranText(archive, results ? &*results : nullptr, QStringLiteral("r.mf"), nullptr);
#else
    const FrameImportData d = ParseMultiFrameText(FrameTextLines(bytes), QStringLiteral("f.txt"), QStringLiteral("F"));
#endif
    ApplyFrameImport(model, d);
  } catch (const FrameImportError&) {
    return 0;
  }
  for (int c = 1; c <= model.numberOfLoadCombinations(); ++c)
    for (int j = 1; j <= model.GetLoadCombination(c)->numberOfFrameLoads(); ++j)
      model.GetLoadCombination(c)->GetFrameLoad(j)->setApply(true);
  model.FindReportMaximumMinimum(true, true, false);
  model.FindReportMaximumMinimum(false, false, true);
  (void)model.viewTotalPages();
  VeskXMLWriter w;
  model.SaveToXML(w);
  return 0;
}
