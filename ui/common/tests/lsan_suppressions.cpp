// Leak suppressions for the sanitizer build of ui_shell_tests (one definition per
// test binary: add further entries here rather than defining the hook again).
//
// fontconfig keeps its configuration in memory it never frees; every widget
// test measures text through the offscreen platform, which makes
// LeakSanitizer report it. The 3D viewer tests (ui_shell_gl_tests, on X)
// add Mesa's software rasteriser, which keeps per-context state, and the
// D-Bus connection the xcb platform opens.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:swrast_dri.so\n"
         "leak:libdbus-1.so\n";
}
