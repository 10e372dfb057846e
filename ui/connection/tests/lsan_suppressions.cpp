// Leak suppressions for the sanitizer build of ui_connection_tests (one
// definition per test binary: add further entries here rather than defining
// the hook again).
//
// fontconfig keeps its configuration in memory it never frees; the widget
// tests measure text, which makes LeakSanitizer report it. Under xvfb-run
// the xcb platform adds its D-Bus connection, and the section's 3D view
// Mesa's software rasteriser, which keeps per-context state.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:swrast_dri.so\n"
         "leak:libdbus-1.so\n";
}
