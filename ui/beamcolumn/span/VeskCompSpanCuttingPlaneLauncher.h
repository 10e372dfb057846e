#pragma once
// The window's "Span end conditions" row: the dialog on the current span
// of the mark, drawn on a new XY drawing plane.
class TFrameVeskCompInputEditor;
class VeskCompMemberClass;

// True whatever the result: the mark is recalculated either way.
struct VeskCompDialogHost;
bool RunCompSpanCuttingPlaneEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
