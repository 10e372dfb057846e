// Leak suppressions for the sanitizer build of connection_tests (one
// definition per test binary: add further entries here rather than defining
// the hook again).
//
// fontconfig keeps its configuration in memory it never frees; a joint's
// paint box sets up its fonts through the offscreen platform. The joints'
// 3D pictures render through Mesa's software rasteriser, which keeps
// per-context state.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:swrast_dri.so\n";
}
