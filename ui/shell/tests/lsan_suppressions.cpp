// Leak suppressions for the sanitizer build of ui_shell_tests (one definition per
// test binary: add further entries here rather than defining the hook again).
//
// fontconfig keeps its configuration in memory it never frees; every widget
// test measures text through the offscreen platform, which makes
// LeakSanitizer report it.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
