#pragma once
// The main of a bracing benchmark: the tuned allocator, the material and
// bracing classes, the registered benchmarks with their medians, then the
// program's own figures.
#include <benchmark/benchmark.h>

#include "BracingRegistration.h"
#include "MedianReporter.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMemory.h"

template <class Figures>
int RunBracingBenchmarks(int argc, char** argv, Figures&& figures) {
  VeskTuneAllocator();
  RegisterMaterialsClasses();
  RegisterBracingClasses();
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  figures();
  benchmark::Shutdown();
  return 0;
}
