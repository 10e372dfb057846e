#pragma once
// After a bolt or weld library editor's OK the library holds the same items,
// edited, except those it deleted, which are freed. A link to a freed item
// is found again by the name the model kept before the editor opened; a
// link to a live item keeps it, renamed or not.
class VeskBoltCollectionClass;
class VeskWeldCollectionClass;
class ZoziRuvururModelClass;

void RelinkFreedBoltData(ZoziRuvururModelClass& model, const VeskBoltCollectionClass* library);
void RelinkFreedWeldData(ZoziRuvururModelClass& model, const VeskWeldCollectionClass* library);
