#pragma once
// What the default-model imports share: the one rule for the name of a
// model they add (not blank, a plain file name of the default-model folder,
// and free both in the library, letter case not counting, and in the
// folder, so that no copy replaces a model file that has no entry), and
// their OK.
#include <QString>

class QWidget;
class VeskCommonModelCollectionClass;
class VeskDefaultModelFiles;
class VeskStagedModelFiles;
class VeskSystemDataClass;

// The refusal of the name, empty when it may be taken.
QString DefaultModelNameProblem(const VeskCommonModelCollectionClass* library, const VeskDefaultModelFiles& folder,
                                const QString& name);
// Whether the name can be a file of the folder at all.
bool IsDefaultModelFileName(const VeskDefaultModelFiles& folder, const QString& name);
// The file-name message of a name that cannot be a file of the folder.
QString DefaultModelFileNameMessage(const QString& name);
// Asks "New model name" under the caption until the rule takes the name or
// the user cancels (empty); each refusal is shown.
QString AskDefaultModelName(QWidget* parent, const QString& caption, const QString& proposed,
                            VeskSystemDataClass* settings, const VeskCommonModelCollectionClass* library,
                            const VeskDefaultModelFiles& folder);
// OK: the library written when it changed, then the files written stay.
// False (told) when it could not be written: the dialog stays open.
bool SaveImportedModels(QWidget* owner, VeskCommonModelCollectionClass* library, VeskSystemDataClass* settings,
                        VeskStagedModelFiles& staged);
