// Leak suppressions for the sanitizer build of ui_common_tests (one
// definition per test binary). fontconfig keeps its configuration in memory
// it never frees; the frame tests measure text through the offscreen
// platform, which makes LeakSanitizer report it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
