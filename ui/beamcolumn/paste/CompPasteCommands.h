#pragma once
// The detailed screen's paste items: each opens its dialog over the editor,
// hands the chosen groups to the model's paste operation and sends the
// current mark down the calculation road. False when nothing was pasted.
class TFrameVeskCompInputEditor;

bool PasteCompMemberProperties(TFrameVeskCompInputEditor& editor, bool group);
bool PasteCompMemberSpanProperties(TFrameVeskCompInputEditor& editor, bool group, bool allSpans);
bool PasteCompMemberSupportProperties(TFrameVeskCompInputEditor& editor, bool group, bool allSupports);
