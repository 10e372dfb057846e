#pragma once
// A function of a module the suite loads when first needed (the PDF reader,
// the PDF page edits): looked for beside the executable, then where the
// build put it. The module stays loaded for the run.
#include <QString>
#include <QtGlobal>

// Null when neither place holds the module or the module lacks the entry.
QFunctionPointer VeskModuleEntry(const QString& moduleFileName, const QString& builtPath, const char* entry);
