#pragma once
// Listing and finding the marks of a converted old binary job, with their
// descriptions, states, schedule numbers and the marks their loads take
// reactions or axial loads from, in file order or in calculation order.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "LegacyCompConversion.h"
#include "TBeamDetails.h"

struct LegacyCompFile;

// The caller's parallel lists; each but marks may be absent.
struct LegacyMarkListRequest {
  QStringList* marks = nullptr;
  QStringList* descriptions = nullptr;
  QStringList* statuses = nullptr;  // "2" queried, "0" calculated, "1" not
  QStringList* references = nullptr;
  QStringList* scheduleNumbers = nullptr;
  // 0 file order, 1 natural order, 2 calculation order, 3 newest first.
  int mode = 0;
  bool withSectionText = false;
  QString timberFolder;  // holds "TimbProp.dta"
};

// One conversion run: a mark file that failed to open makes later finds of
// the run read one mark fewer, and nothing beyond the run.
class LegacyMarkRun {
 public:
  LegacyArchiver archiver;

  // The converted file at its first mark, or none (missing, refused, or
  // unreadable: then told and the last mark is left out from here on).
  std::unique_ptr<LegacyCompFile> OpenLegacyMarkFile(const QString& folder, const QString& name);
  // The first mark not deleted named markName (exact).
  bool FindLegacyMark(const QString& folder, const QString& name, TBeamDetails& details, const QString& markName,
                      bool showErrors);
  bool ReadLegacyMarkList(const QString& folder, const QString& name, const LegacyMarkListRequest& request);
  int ignoreLastMark() const { return p_IgnoreLastMark; }

 private:
  int p_IgnoreLastMark = 0;
};

QString LegacySectionText(const TBeamDetails& details, const QString& timberFolder);
bool IsRoundTimber(const QString& timberFolder, const QString& timberName);
bool IsManufacturedTimber(const QString& timberFolder, const QString& timberName);
// The marks named by "R>" and then "A>" references of the first count loads,
// each followed by a blank.
QString LoadReferenceMarks(const std::vector<TBeamLoads>& loads, int count);
// Puts every mark after the marks its references name, alternatives
// ("B2-1") right behind their mark. A circular chain is told with its path
// and stops the ordering. Lists as in LegacyMarkListRequest; references
// required.
void OrderMarksByLoadReferences(QStringList& marks, QStringList& references, QStringList* descriptions,
                                QStringList* statuses, QStringList* scheduleNumbers);
