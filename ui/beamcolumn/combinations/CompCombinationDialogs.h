#pragma once
// Opening the load combination editor and the load combination factors
// editor on the current beam/column mark, the headings library and its
// import, and their rows of the member-dialog launcher table.
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCompDialogLaunchers.h"

class IVeskJobModel;
class QWidget;
class TFrameVeskCompInputEditor;
class VeskObjectClass;
class VeskSystemDataClass;

// The combination editor on one axis of the model's current mark; view
// mode only shows (no OK). True when it closed with OK.
bool RunCompLoadCombinationEditor(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                  VeskSystemDataClass* settings, LoadAxisTypeSet axis, bool viewMode,
                                  bool showVovevAveva);
// The factors editor on the model's current mark; the editor, when given,
// opens the headings library behind "Set headings". True on OK.
bool RunCompLoadCombinationFactorsEditor(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                         VeskSystemDataClass* settings, TFrameVeskCompInputEditor* editor = nullptr);

// The LoadCombinationFactors row: the factors editor on the mark (made
// current first) over the editor.
VeskCompDialogLauncher CompLoadCombinationFactorsLauncher();
// The LoadHeadings row ("Set headings"): the headings library editor of the
// job's beam/column common library over the dialog asking for it; the mark
// is not used. Its OK writes the library.
bool RunCompLoadHeadingsEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
// "Import load headings" into the job's headings library; true on OK.
bool RunCompImportLoadHeadings(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                               VeskSystemDataClass* settings);
void RegisterCompCombinationDialogs();
