#pragma once
// What the job model and its reader need of the report summary, whose
// classes belong to report printing (built on this library) and are found by
// their registered names.
class IVeskReportSummary {
 public:
  virtual ~IVeskReportSummary() = default;
  // Rebuilds the default layout: one application summary per summarised
  // report type, no items.
  virtual void SetDefaults() = 0;
};
