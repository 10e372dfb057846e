#pragma once
// The plan editor's small item dialogs plugged into its dialog table:
// pipes, points, blocking, notes, leader lines, label offsets and the span
// selection by description.
void RegisterVeskBracingItemDialogs();
