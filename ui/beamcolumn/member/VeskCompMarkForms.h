#pragma once
// Opening the beam/column mark forms over an editor, and their rows of the
// member-dialog launcher table.
#include "VeskCommonTypes.h"
#include "VeskCompDialogLaunchers.h"

class IVeskJobModel;
class QWidget;
class TFrameVeskCompInputEditor;
class VeskCompMemberClass;
class VeskObjectClass;
class VeskSystemDataClass;

// The new-mark form over the editor; LastMark is the mark the copy boxes
// copy from (none: they are disabled), Kind mt_Comp (the form offers the
// kinds) or a kind the caller fixes (mt_CompDraft hides the kind groups).
// The new mark, made current and recorded as one undo command; none on
// Cancel. The whole add-a-mark road (sorting, showing the mark) is the
// editor's AddNewMember.
VeskCompMemberClass* RunCompCreateNewMemberForm(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* lastMark,
                                                MemberTypeSet kind = mt_Comp);
// The same over any window without a beam/column editor (the framing
// plan's marks): the form's default-model and frame-model boxes need none.
VeskCompMemberClass* RunCompCreateNewMemberFormOver(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                    VeskSystemDataClass* settings, VeskCompMemberClass* lastMark,
                                                    MemberTypeSet kind);
// The copy-mark form over the editor on Source; the copy (current) and
// whether its alternatives are to be copied, none on Cancel.
VeskCompMemberClass* RunCompCopyCurrentMemberForm(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* source,
                                                  bool& copyAlternative);

// The launchers of the NewMember and CopyMember rows.
VeskCompDialogLauncher CompNewMemberLauncher();
VeskCompDialogLauncher CompCopyMemberLauncher();
// Plugs both into the launcher table.
void RegisterCompMarkForms();
