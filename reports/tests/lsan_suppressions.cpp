// Leak suppressions for the sanitizer build of reports_tests (one definition
// per test binary: add further entries here rather than defining the hook
// again).
//
// fontconfig keeps its configuration in memory it never frees; printing text
// into PDF pages makes LeakSanitizer report it.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         // poppler's font look-up keeps fontconfig patterns for the process.
         "leak:libpoppler.so\n";
}
