#pragma once
// The span frame's "Properties" of each family: the job's timber, steel or
// concrete library editor opened on the span's choice, which OK hands back
// (the frame then gives it to the span). OK writes the library's file: a
// library edit is its own save, kept whatever the form it opened from does.
struct VeskCompDialogHost;
class VeskCompMemberClass;

bool RunCompTimberMaterialEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
bool RunCompSteelMaterialEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
bool RunCompConcreteMaterialEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
void RegisterCompSpanLibraryEditors();
