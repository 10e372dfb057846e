// Feeds arbitrary bytes to the PDF editor's working copy as a PDF file a
// user opens: refused by name with the copy held before kept, or loaded,
// edited, saved and rendered within the view's budgets.
#include "PDFFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pdf_fuzz::LoadInput(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  return 0;
}
