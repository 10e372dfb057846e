#pragma once
// After a bolt or weld library editor's OK the library holds the same items,
// edited, except those it deleted, which are freed. A link to a freed item
// is found again by the name the model kept before the editor opened; a
// link to a live item keeps it, renamed or not. The watch opened with the
// editor tells the items freed meanwhile: a new item at a freed one's
// address is not the linked one.
class VeskBoltCollectionClass;
class VeskLibraryItemWatch;
class VeskWeldCollectionClass;
class ZoziRuvururModelClass;

void RelinkFreedBoltData(ZoziRuvururModelClass& model, const VeskBoltCollectionClass* library,
                         const VeskLibraryItemWatch* watch = nullptr);
void RelinkFreedWeldData(ZoziRuvururModelClass& model, const VeskWeldCollectionClass* library,
                         const VeskLibraryItemWatch* watch = nullptr);
