#pragma once
// Page numbers of printed reports: the counters of the settings reset before
// a print run, advanced after every page and turned into the page text. With
// ResetPageNumber set, each module's reports count on the module's own
// counters.
#include <QString>
#include <cstdint>

#include "VeskReportTypes.h"

class VeskReportSelectClass;

// The modules whose settings keep page counters of their own.
enum class VeskPageModule { None, Front, Foot, Bracing, Didudi, Connect, Wind, Load, Comp };

// The module whose counters number a report kind; None for kinds of no module.
VeskPageModule PageModuleOfReportType(ReportTypeSet type);

// The page counters of one module's settings.
class IVeskModulePageCounters {
 public:
  virtual ~IVeskModulePageCounters() = default;
  virtual std::int32_t startPageNumber() const = 0;
  virtual std::int32_t currentPageNumber() const = 0;
  virtual void setCurrentPageNumber(std::int32_t value) = 0;
  virtual void setTotalPageCount(std::int32_t value) = 0;
  virtual QString beforePageNumber() const = 0;
  // Before text, current page number and after text.
  virtual QString pageString() const = 0;
  // Advances the current page number and the total count by one.
  virtual void UpdatePrintingCounters() = 0;
};

// The printing counters of a company and user's settings and the way to
// their module settings.
class IVeskPrintingCounters {
 public:
  virtual ~IVeskPrintingCounters() = default;
  virtual std::int32_t startPageNumber() const = 0;
  virtual QString beforePageNumber() const = 0;
  virtual QString afterPageNumber() const = 0;
  virtual bool resetPageNumber() const = 0;
  virtual std::int32_t currentPageNumber() const = 0;
  virtual void setCurrentPageNumber(std::int32_t value) = 0;
  virtual std::int32_t totalPageCount() const = 0;
  virtual void setTotalPageCount(std::int32_t value) = 0;
  virtual ReportTypeSet currentReportType() const = 0;
  virtual bool printingJobSummary() const = 0;
  virtual std::int32_t userPageCount() const = 0;
  virtual bool useUserPageCount() const = 0;
  // The counters of a module's settings; none for VeskPageModule::None.
  virtual IVeskModulePageCounters* ModulePageCounters(VeskPageModule module) = 0;
};

namespace VeskPageNumbering {

// Before a print run.
void ResetPrintingCounters(IVeskPrintingCounters& settings);
// After each printed page.
void UpdatePrintingCounters(IVeskPrintingCounters& settings);
void UpdateCurrentPageNumber(IVeskPrintingCounters& settings);
std::int32_t PageNumber(IVeskPrintingCounters& settings);
QString PageString(IVeskPrintingCounters& settings);
QString FindBeforePageNumber(IVeskPrintingCounters& settings, ReportTypeSet type);
std::int32_t FindStartPageNumber(IVeskPrintingCounters& settings, ReportTypeSet type);
std::int32_t ActualTotalPageCount(const IVeskPrintingCounters& settings);
// True when the flattened report selection prints the contents.
bool HasToPrintReportContents(const VeskReportSelectClass& reportSelect);

}  // namespace VeskPageNumbering
