#pragma once
// The plan editor's way to its wall dialogs: "Wall properties..." and a
// double click on a wall open the wall data editor on the current wall and
// the selected walls, through the editor's table of dialogs.
class TFrameVeskCommonDraftInputEditor;

// Opens the wall data editor over the editor; after OK the properties set
// in it go to every other selected wall, the labels and fasteners follow
// and the plan is calculated again. True after OK (the editor records the
// whole edit as one command).
bool RunBracingWallDataEditor(TFrameVeskCommonDraftInputEditor& editor);

void RegisterVeskBracingWallEditors();
