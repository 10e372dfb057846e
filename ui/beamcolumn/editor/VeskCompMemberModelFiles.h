#pragma once
// Where applying a default member model reads and writes: the model's file
// in the default-models folder and the copy of its picture in the job's
// folder. Model and mark names come from files (imported marks too), so
// each path is made from one file-name component and must stay inside its
// folder.
#include <QString>

// Folder of the beam/column default models for the material code, with a
// trailing separator.
QString CompDefaultModelsFolder(const QString& dataBaseFolder, bool newZealand);
// Folder/Name+Extension when Name is one file-name component that keeps the
// path inside Folder; empty otherwise (blank, a separator, "." or "..").
QString CompFileInFolder(const QString& folder, const QString& name, const QString& extension = QString());
