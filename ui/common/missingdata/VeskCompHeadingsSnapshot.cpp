#include "VeskCompHeadingsSnapshot.h"

#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskStream.h"

QByteArray CompHeadingsBytes(VeskCompLCFactorsCollectionClass* headings) {
  if (!headings) return QByteArray();
  VeskMemoryStream stream;
  headings->SaveIt(stream);
  return stream.data();
}

VeskCompHeadingsSnapshot::VeskCompHeadingsSnapshot(VeskCompCommonDataCollectionClass* library) : p_Library(library) {
  if (!headings()) return;
  p_Copy = std::make_unique<VeskCompLCFactorsCollectionClass>(nullptr);
  headings()->PastePropertiesTo(p_Copy.get(), true);
  p_Bytes = CompHeadingsBytes(headings());
  p_WasModified = p_Library->modified();
}

VeskCompHeadingsSnapshot::~VeskCompHeadingsSnapshot() = default;

VeskCompLCFactorsCollectionClass* VeskCompHeadingsSnapshot::headings() const {
  return p_Library ? p_Library->LCFactorsCollection() : nullptr;
}

bool VeskCompHeadingsSnapshot::changed() const { return headings() && CompHeadingsBytes(headings()) != p_Bytes; }

void VeskCompHeadingsSnapshot::Restore() {
  VeskCompLCFactorsCollectionClass* h = headings();
  if (!h || !p_Copy) return;
  while (h->numberOfLoadCombinationFactors() > 0) h->RemoveHeading(h->GetLoadCombinationFactors(1));
  p_Copy->PastePropertiesTo(h, true);
  if (!p_WasModified) p_Library->ReSetModified();
}

void VeskCompHeadingsSnapshot::MarkLibraryWhenChanged() {
  if (changed()) p_Library->SetModified();
}
