#pragma once
// The plan editor's small item dialogs plugged into its dialog table:
// pipes (and, as they come, points, blocking, notes, leader lines and the
// span selection by description).
void RegisterVeskBracingItemDialogs();
