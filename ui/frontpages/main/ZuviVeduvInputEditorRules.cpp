/*
 * Builds plain rows, headings, name lists and texts from a front model and its library, and
 * decides which cells and buttons are live. FrontGridRows is the centre: library grids read the
 * code, note and page lists, document grids go through FrontDocuments, and each row carries an
 * object pointer that the edit and delete rules test later. No state is kept between calls, so
 * rows must be built again after the model changes. Only SortFrontLibrary reorders anything. Null
 * models and settings are accepted and give empty or negative answers.
 */
#include "ZuviVeduvInputEditorRules.h"

#include <QDateTime>

#include <cmath>

#include "VeskClientData.h"
#include "VeskJob.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "ZuviVeduvCode.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvDocument.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvNote.h"
#include "ZuviVeduvPage.h"

namespace {

// Splits the five grids into two kinds; the check box and cell edit rules both rest on this test.
bool IsFrontDocumentGrid(FrontGrid grid) { return grid == FrontGrid::DocumentsCert || grid == FrontGrid::DocumentsUsed; }

ZuviVeduvCommonDataCollectionClass* FrontLibraryOf(const ZuviVeduvModelClass* front) {
  return front ? front->library() : nullptr;
}

}  // namespace

bool FrontGridHasCheckBox(FrontGrid grid) { return !IsFrontDocumentGrid(grid); }

QStringList FrontGridHeadings(FrontGrid grid) {
  switch (grid) {
    case FrontGrid::Codes: return {QStringLiteral("Include"), QStringLiteral("Code"), QStringLiteral("Description")};
    case FrontGrid::Notes: return {QStringLiteral("Include"), QStringLiteral("Note")};
    case FrontGrid::Forms: return {QStringLiteral("Include"), QStringLiteral("STD form name")};
    case FrontGrid::DocumentsCert:
    case FrontGrid::DocumentsUsed:
      return {QStringLiteral("Title"), QStringLiteral("Reference & Page No."), QStringLiteral("Date")};
  }
  return {};
}

// The model counts documents from 1, the result from 0, and null entries are dropped. With three
// documents of which the second is null, the third lands at index 1, so an index here is not
// simply the model's number less one. A library grid gives an empty list.
QList<ZuviVeduvDocumentClass*> FrontDocuments(const ZuviVeduvModelClass* front, FrontGrid grid) {
  QList<ZuviVeduvDocumentClass*> list;
  if (!front) return list;
  if (grid == FrontGrid::DocumentsCert)
    for (int i = 1; i <= front->numberOfDocumentsCert(); ++i) list << front->GetDocumentCert(i);
  else if (grid == FrontGrid::DocumentsUsed)
    for (int i = 1; i <= front->numberOfDocumentsUsed(); ++i) list << front->GetDocumentUsed(i);
  list.removeAll(nullptr);
  return list;
}

QList<FrontGridRow> FrontGridRows(const ZuviVeduvModelClass* front, FrontGrid grid) {
  QList<FrontGridRow> rows;
  const ZuviVeduvCommonDataCollectionClass* library = FrontLibraryOf(front);
  // The object pointer is only borrowed: a row does not keep its item alive.
  auto add = [&rows](VeskObjectClass* object, bool included, QStringList cells) {
    rows << FrontGridRow{object, included, std::move(cells)};
  };
  switch (grid) {
    case FrontGrid::Codes:
      for (int i = 1; library && i <= library->numberOfCodes(); ++i)
        if (ZuviVeduvCodeClass* c = library->GetCode(i)) add(c, c->include(), {QString(), c->name(), c->description()});
      break;
    case FrontGrid::Notes:
      for (int i = 1; library && i <= library->numberOfFrontNotes(); ++i)
        if (ZuviVeduvNoteClass* n = library->GetFrontNote(i)) add(n, n->include(), {QString(), n->name()});
      break;
    case FrontGrid::Forms:
      for (int i = 1; library && i <= library->numberOfPages(); ++i)
        if (ZuviVeduvPageClass* p = library->GetPage(i)) add(p, p->include(), {QString(), p->name()});
      break;
    case FrontGrid::DocumentsCert:
    case FrontGrid::DocumentsUsed:
      for (ZuviVeduvDocumentClass* d : FrontDocuments(front, grid)) add(d, false, {d->name(), d->reference(), d->dateEntered()});
      break;
  }
  // An empty grid still gets one row, with as many blank cells as headings: three for Codes, two
  // for Notes. Its null object is what marks it as a placeholder.
  if (rows.isEmpty()) add(nullptr, false, QStringList(QList<QString>(FrontGridHeadings(grid).size())));
  return rows;
}

// Computation types are not sorted here, so their names keep the library's own order.
void SortFrontLibrary(ZuviVeduvModelClass* front) {
  ZuviVeduvCommonDataCollectionClass* library = FrontLibraryOf(front);
  if (!library) return;
  library->SortCodeByName();
  library->SortFrontNote(0);
  library->SortPagesByName();
}

// Columns count from 1. Column 2 is the code's name in a Codes row, so it is fixed, but the
// reference in a document row, so it can be edited. The placeholder row refuses every column.
bool FrontCellEditable(FrontGrid grid, const FrontGridRow& row, int column) {
  if (!row.object) return false;
  if (IsFrontDocumentGrid(grid)) return column >= 1 && column <= 3;
  return column == 1;
}

bool FrontCanCopyOrDelete(const FrontGridRow* current) { return current && current->object; }

bool FrontCanAdd(const ZuviVeduvModelClass* front) { return front != nullptr; }

QStringList FrontComputationTypeNames(const ZuviVeduvModelClass* front) {
  QStringList names;
  const ZuviVeduvCommonDataCollectionClass* library = FrontLibraryOf(front);
  for (int i = 1; library && i <= library->numberOfComputationTypes(); ++i)
    if (const ZuviVeduvComputationTypeClass* t = library->GetComputationType(i)) names << t->name();
  return names;
}

QStringList FrontCertifierNames(const VeskSystemDataCollectionClass* users) {
  QStringList names;
  for (int i = 1; users && i <= users->numberOfUsers(); ++i)
    if (const VeskUserDataClass* u = users->GetUser(i)) names << u->name();
  return names;
}

// The class check must come before the static_cast, since a parent of another class would
// otherwise be read as a collection.
const VeskSystemDataCollectionClass* FrontUsersOf(const VeskSystemDataClass* settings) {
  const VeskObjectClass* p = settings ? settings->parent() : nullptr;
  return p && p->IsA(VeskSystemDataCollectionClass::StaticClassInfo())
             ? static_cast<const VeskSystemDataCollectionClass*>(p)
             : nullptr;
}

// The first match wins: for "beam" in {"Beam", "BEAM"} the result is 0.
int FrontListIndex(const QStringList& names, const QString& value) {
  for (int i = 0; i < names.size(); ++i)
    if (names.at(i).compare(value, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// The whole strings are compared, so a trailing space counts as a change.
bool FrontChoiceChanges(const QString& chosen, const QString& stored) {
  return chosen.compare(stored, Qt::CaseInsensitive) != 0;
}

// NaN and infinite values also read "Unknown", before they can reach the date conversion. The time
// of day is dropped, and day and month are padded: 5 March 2021 gives "05/03/2021".
QString FrontCertificationDateText(TDateTime date) {
  if (date == 0 || !std::isfinite(date)) return QStringLiteral("Unknown");
  return DateTimeToQDateTime(date).date().toString(QStringLiteral("dd/MM/yyyy"));
}

QString FrontBuildingSurveyorText(const VeskJobClass* job) {
  const VeskBuildingSurveyorClass* surveyor = job ? job->buildingSurveyor() : nullptr;
  return surveyor ? surveyor->name() : QString();
}

QString FrontBuildingSurveyorHint() {
  return QStringLiteral("Set in Job > Edit job details..., page \"Building surveyor\"");
}

bool FrontCanPrintPreview(const ZuviVeduvModelClass* front) { return front && front->numberOfSaveSTDForms() > 0; }
