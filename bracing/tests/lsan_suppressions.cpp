// Leak suppressions for the sanitizer build of bracing_tests (one definition per
// test binary: add further entries here rather than defining the hook again).
//
// fontconfig keeps its configuration in memory it never frees; the paint-box
// tests (QFontDatabase through the offscreen platform) make LeakSanitizer
// report it.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         // Mesa's software rasteriser keeps per-context state of the off-screen render.
         "leak:swrast_dri.so\n";
}
