#pragma once
// The one snapshot an item dialog takes as it opens: the item becomes the
// plan's current drawing item and the command of the kind goes on the
// dialog's own controller, whose Cancel reverses it.
class TFormVeskBaseEmptyEditor;
class VeskObjectClass;

// Nothing without a plan or an item.
void TakeItemSnapshot(TFormVeskBaseEmptyEditor& dialog, VeskObjectClass* item, int kind);
