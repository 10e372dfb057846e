// Leak suppressions for the sanitizer build of ui_common_tests (one
// definition per test binary: add further entries here).
//
// fontconfig keeps its configuration in memory it never frees.

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
