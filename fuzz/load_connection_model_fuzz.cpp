// Feeds arbitrary bytes to the connection model reader as a job's ".3CON"
// file, or (ZURI_FUZZ_OLD_CONNECTION_LIBRARY) to the connection library
// reader and its conversion of old members into default models. An input
// loads or is refused with the program's own exception.
#include "ConnectFuzzInputs.h"
#include "VeskConnectionRegistration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = (RegisterConnectionClasses(), true);
  (void)init;
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
#ifdef ZURI_FUZZ_OLD_CONNECTION_LIBRARY
  connect_fuzz::ConvertOldConnectionLibraryInput(bytes);
#else
  connect_fuzz::ReadConnectModelInput(bytes);
#endif
  return 0;
}
