#pragma once
// The main of a benchmark that draws: the tuned allocator, the offscreen
// platform unless another is asked for, the registered benchmarks with
// their medians, then the program's own figures from those medians.
#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <map>
#include <string>

#include "MedianReporter.h"
#include "VeskMemory.h"

template <class Figures>
int RunGuiBenchmarks(int argc, char** argv, Figures&& figures) {
  VeskTuneAllocator();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const std::map<std::string, double>& medians = reporter.times;
  figures(medians);
  benchmark::Shutdown();
  return 0;
}
