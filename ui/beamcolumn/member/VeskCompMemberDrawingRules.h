#pragma once
// What the member picture, its full-screen form and the critical results
// viewer show and do, worked out without a window so tests drive them
// directly.
#include <QList>
#include <QString>

#include <functional>

#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskCompModelClass;
class VeskSystemDataClass;

// One tab of the member picture.
struct CompDrawingTab {
  QString caption;
  // The load combination the tab draws and makes current; 0 on "DL" and on
  // "3D View".
  int combination = 0;
  bool is3D = false;
};
// One tab per applied combination of the axis (captioned with its combined
// heading), one "DL" when none is applied, and a last "3D View" when asked.
// The tabs and the combination each makes current come from the same axis,
// the one the picture draws: counting the combinations of another axis made
// a tab current a combination it does not show.
QList<CompDrawingTab> CompMemberDrawingTabs(const VeskCompMemberClass* member, LoadAxisTypeSet axis, bool with3D);
// The full-screen picture's caption for the selected tab (-1 none).
QString CompMemberDrawingCaption(const VeskCompMemberClass* member, LoadAxisTypeSet axis,
                                 const QList<CompDrawingTab>& tabs, int tab);

// What the 2D picture's click lists reported under the mouse.
enum class CompPictureHit { Nothing, Span, Support, AxialSupport };
// Makes the hit span, support or axial support current and selected (a
// support with its support rigid data at the support's distance); a number
// outside the member's spans or supports changes nothing. True when the
// selection changed.
bool ApplyCompPictureHit(VeskCompMemberClass& member, VeskCompModelClass* model, CompPictureHit hit, int number);

// The critical results viewer's grid: a stud group's applied single loads,
// or the calculated pieces of a frame member.
struct CompCriticalRow {
  QString marker;  // "*" on the critical row
  QString text;
  QString value;
  VeskCompMemberClass* member = nullptr;  // the piece of a frame row
};
struct CompCriticalRows {
  bool framePiece = false;
  QString heading1, heading2;
  QList<CompCriticalRow> rows;
  int currentRow = -1;  // 0-based; -1 without rows
};
// The rows for the model's current member; none without one.
CompCriticalRows CompCriticalResultsRows(const VeskCompModelClass* model, const VeskSystemDataClass* settings);
// The user picked row (0-based) of rows made for the model's current member:
// a stud group is marked to calculate that case, then onCalculate runs; a
// frame piece becomes the model's current member, then onUpdateSelection
// runs (no calculation). False when the row is not there.
bool PickCompCriticalRow(VeskCompModelClass& model, const CompCriticalRows& rows, int row,
                         const std::function<void()>& onCalculate, const std::function<void()>& onUpdateSelection);

// The print scale, flags and page counters a print run changes, put back
// when the scope ends however it ends: a report that raised used to leave
// every later screen picture at the printer's scale.
class CompPrintSettingsScope {
 public:
  explicit CompPrintSettingsScope(VeskSystemDataClass* settings);
  ~CompPrintSettingsScope();
  CompPrintSettingsScope(const CompPrintSettingsScope&) = delete;
  CompPrintSettingsScope& operator=(const CompPrintSettingsScope&) = delete;

 private:
  VeskSystemDataClass* p_Settings;
  bool p_PrintPortrait = true, p_PrintToDummyCanvas = true;
  int p_Current = 0, p_Total = 0, p_ModuleCurrent = 0;
};
// Runs a print procedure inside a print settings scope; a raised error is
// shown to the user over owner and false returned, so the window that
// printed stays open.
bool RunCompGuardedPrint(QObject* owner, VeskSystemDataClass* settings, const QString& helpKeyword,
                         const std::function<bool()>& print);
