#pragma once
// The list edits of the revision and standard description editors, without
// their grids: new entries take the first free name, copies the first free
// name after their source, and names are checked ignoring case.
#include <QString>

class VeskCommonDataCollectionClass;
class VeskDescriptionClass;
class VeskModelClass;
class VeskRevisionClass;
class VeskUserDataClass;

// A new revision R_1, R_2, ... of the job, made by User when there is one.
VeskRevisionClass* AddJobRevision(VeskModelClass& model, const VeskUserDataClass* user);
// A copy of From named From_1, From_2, ..., made by User when there is one.
VeskRevisionClass* CopyJobRevision(VeskModelClass& model, VeskRevisionClass& from, const VeskUserDataClass* user);
// Why Revision may not take Name (already trimmed); empty when it may.
QString RevisionNameError(const VeskModelClass& model, const QString& name, const VeskRevisionClass* revision);

// A new description "Description 1", "Description 2", ...
VeskDescriptionClass* AddLibraryDescription(VeskCommonDataCollectionClass& library);
// A copy of From with its text followed by a blank and the first free number.
VeskDescriptionClass* CopyLibraryDescription(VeskCommonDataCollectionClass& library, VeskDescriptionClass& from);
// Why Entry may not take Text (already trimmed); empty when it may.
QString DescriptionTextError(const VeskCommonDataCollectionClass& library, const QString& text,
                             const VeskDescriptionClass* entry);
