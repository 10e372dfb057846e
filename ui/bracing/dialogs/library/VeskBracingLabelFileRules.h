#pragma once
// The label selection's ".3BLD" files apart from the dialogs: the name the
// export writes, and an import that either appends every label of a file or
// nothing.
#include <QString>

class VeskBracingVoidLabelSelectionDataCollectionClass;

// The chosen name without a trailing ".3BLD" (any case): the collection's
// save adds it, so "lab" and "lab.3BLD" both write "lab.3BLD".
QString BracingLabelExportName(const QString& chosen);

// Appends a copy of every label of the file to the selection data. A file
// that is missing or cannot be read adds nothing; the message names the
// file and the reason (empty after a good import).
QString ImportBracingLabelFile(VeskBracingVoidLabelSelectionDataCollectionClass& selection, const QString& fileName);
