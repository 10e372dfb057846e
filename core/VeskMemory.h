#pragma once
// Keeps the memory of freed object trees in the process: loading a job,
// undo snapshots and copies allocate and free many small objects and a few
// large buffers, and handing those back to the system page by page only to
// fault them in again costs more than the parse itself.
void VeskTuneAllocator();
