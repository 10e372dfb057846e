#pragma once
// The front input editor's rules that need no window: the rows of its five
// grids, which cells and buttons are live, the certifier and computation
// type lists, the date text and the window's print preview. The editor
// only shows what these decide.
#include <QList>
#include <QString>
#include <QStringList>

#include "VeskTextUtils.h"  // TDateTime

class VeskObjectClass;
class VeskJobClass;
class VeskSystemDataClass;
class VeskSystemDataCollectionClass;
class ZuviVeduvDocumentClass;
class ZuviVeduvModelClass;

enum class FrontGrid { Codes, Notes, Forms, DocumentsCert, DocumentsUsed };

struct FrontGridRow {
  VeskObjectClass* object = nullptr;  // none on the empty row
  bool included = false;              // the check box of the library grids
  QStringList cells;                  // columns 1 onwards; the check column is empty
};

bool FrontGridHasCheckBox(FrontGrid grid);
// Columns 1 onwards.
QStringList FrontGridHeadings(FrontGrid grid);
// Every library item or document in list order; one empty row for none.
QList<FrontGridRow> FrontGridRows(const ZuviVeduvModelClass* front, FrontGrid grid);
// The library's lists in the order the grids show them.
void SortFrontLibrary(ZuviVeduvModelClass* front);
// The check column of an item's row, or a document cell of a document row.
bool FrontCellEditable(FrontGrid grid, const FrontGridRow& row, int column);
// "Copy" and "Delete" need a document in the current row.
bool FrontCanCopyOrDelete(const FrontGridRow* current);
// "Add" and "Add/Edit STD Form" need a front model.
bool FrontCanAdd(const ZuviVeduvModelClass* front);

// The documents the front model keeps for a document grid.
QList<ZuviVeduvDocumentClass*> FrontDocuments(const ZuviVeduvModelClass* front, FrontGrid grid);

// The names of the library's computation types in library order.
QStringList FrontComputationTypeNames(const ZuviVeduvModelClass* front);
// The users of the settings collection in collection order.
QStringList FrontCertifierNames(const VeskSystemDataCollectionClass* users);
// The collection the settings belong to; none for loose settings.
const VeskSystemDataCollectionClass* FrontUsersOf(const VeskSystemDataClass* settings);
// The index of value in names (ignoring case), -1 when absent.
int FrontListIndex(const QStringList& names, const QString& value);
// A choice equal to the stored value (ignoring case) changes nothing.
bool FrontChoiceChanges(const QString& chosen, const QString& stored);
// "Unknown" for 0, else "dd/MM/yyyy".
QString FrontCertificationDateText(TDateTime date);
// The job's building surveyor, empty without one.
QString FrontBuildingSurveyorText(const VeskJobClass* job);
// Where the surveyor shown is set: the field only shows it.
QString FrontBuildingSurveyorHint();
// The window's "Print preview" needs an included standard form.
bool FrontCanPrintPreview(const ZuviVeduvModelClass* front);
