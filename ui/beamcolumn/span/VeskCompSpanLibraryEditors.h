#pragma once
// The span frame's "Properties" of each family: the job's timber, steel or
// concrete library editor opened on the span's choice, which OK hands back
// (the frame then gives it to the span).
class TFrameVeskCompInputEditor;
class VeskCompMemberClass;

bool RunCompTimberMaterialEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);
bool RunCompSteelMaterialEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);
bool RunCompConcreteMaterialEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);
void RegisterCompSpanLibraryEditors();
