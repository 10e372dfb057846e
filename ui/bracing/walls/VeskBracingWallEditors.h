#pragma once
// The plan editor's way to its wall dialogs: "Wall properties..." and a
// double click on a wall open the wall data editor on the current wall and
// the selected walls, through the editor's table of dialogs.
class IVeskJobModel;
class QWidget;
class TFrameVeskCommonDraftInputEditor;
class VeskBracingWallDataClass;
class VeskBracingWallOpeningClass;
class VeskObjectClass;
class VeskSystemDataClass;

// Opens the wall data editor over the editor; after OK the properties set
// in it go to every other selected wall, the labels and fasteners follow
// and the plan is calculated again. True after OK (the editor records the
// whole edit as one command).
bool RunBracingWallDataEditor(TFrameVeskCommonDraftInputEditor& editor);

// The stud rules editors on the rules of the wall's current face (of the
// opening's for it), as the wall data editor's studs and openings pages
// open them: after OK the studs are made again, on every face when the
// rules were copied to another, else on the current face. True after OK.
bool RunBracingWallStudRulesEditor(QWidget* owner, VeskBracingWallDataClass* wall, VeskObjectClass* job,
                                   IVeskJobModel* model, VeskSystemDataClass* settings);
bool RunBracingWallOpeningStudRulesEditor(QWidget* owner, VeskBracingWallDataClass* wall,
                                          VeskBracingWallOpeningClass* opening, VeskObjectClass* job,
                                          IVeskJobModel* model, VeskSystemDataClass* settings);

void RegisterVeskBracingWallEditors();
