#pragma once
// The naming rules of the dead-load library's material lists, without a
// window: the check of a description typed into the material list editor,
// the check of a description taken into the list by the import, and the
// copy of an entry under a new description.
#include <QString>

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

// A new destination entry with the source's properties under Description.
DeadLoadClass* CopyMaterialInto(DeadLoadCollectionClass& destination, DeadLoadClass& source,
                                const QString& description);
