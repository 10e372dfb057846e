// Leak suppressions for the sanitizer build of beamcolumn_tests (one definition
// per test binary: add further entries here rather than defining the hook again).
//
// fontconfig keeps its configuration in memory it never frees; the section
// drawings of the reinforcement paint through the offscreen platform.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         // Mesa's software rasteriser keeps per-context state of the pictures
         // of the timber 3D views.
         "leak:swrast_dri.so\n"
         // poppler's font look-up keeps fontconfig patterns for the process.
         "leak:libpoppler.so\n";
}
