#pragma once
// Registers the persistent classes of report assembly, after the drawing layer.
void RegisterReportsClasses();
