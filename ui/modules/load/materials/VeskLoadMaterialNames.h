#pragma once
// The naming rules of the dead-load library's material lists, without a
// window: the check of a description typed into the material list editor,
// the check of a description taken into the list by the import, the import
// state of a source entry, and the import's copy loop.
#include <QString>

#include <functional>
#include <optional>

class DeadLoadClass;
class DeadLoadCollectionClass;

// Empty when Entry may take the text (trimmed) as its description; else the
// refusal: empty, or held by another entry of the list (exactly, any
// location).
QString MaterialDescriptionRefusal(const DeadLoadCollectionClass& list, const DeadLoadClass* entry,
                                   const QString& text);

// Empty when the destination list may take the text (trimmed) as a new
// entry's description; else the refusal. A clash ignores case as the copy
// finds it, so that "tiles" is not taken beside "Tiles".
QString ImportDescriptionRefusal(const DeadLoadCollectionClass& destination, const QString& text);

// How the import grid shows a source entry: not marked for import, marked
// and its description (ignoring case) already in the destination, or marked
// and new there.
enum class LoadImportRowState { Unticked, Present, New };
LoadImportRowState ImportRowState(const DeadLoadCollectionClass& destination, const DeadLoadClass& source);

// A new destination entry with the source's properties under Description.
DeadLoadClass* CopyMaterialInto(DeadLoadCollectionClass& destination, DeadLoadClass& source,
                                const QString& description);

// Asks a description (given the one proposed) until one passes the import
// check; every refusal is told and the asking goes on with the text given.
// None when the asking is cancelled.
using LoadAskDescription = std::function<std::optional<QString>(const QString& proposed)>;
using LoadTellRefusal = std::function<void(const QString& message)>;
std::optional<QString> AskImportDescription(const DeadLoadCollectionClass& destination, const QString& proposed,
                                            const LoadAskDescription& ask, const LoadTellRefusal& tell);

// "Copy all": every marked source entry in list order; one whose description
// the destination holds (ignoring case) is copied under the description
// asked, or skipped when the asking is cancelled. The number copied.
int CopyAllMarkedMaterials(const DeadLoadCollectionClass& source, DeadLoadCollectionClass& destination,
                           const LoadAskDescription& ask, const LoadTellRefusal& tell);
