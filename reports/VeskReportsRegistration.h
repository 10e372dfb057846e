#pragma once
// Registers the persistent classes of report assembly (the report summary),
// after the drawing layer and the job model.
void RegisterReportsClasses();
