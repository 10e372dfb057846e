// Cancelling a treatment edit reads the library's treatments back from the
// snapshot: the materials' links must follow each treatment back, even when
// it was renamed, swapped or re-sorted since, and never cross over to
// another treatment.
#include <gtest/gtest.h>

#include "VeskConcreteMaterialCollection.h"
#include "VeskMaterialsRegistration.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"

namespace TreatmentUndoLinksTest {

// The treatment each link of the material points at, by name; "-" for none.
QStringList LinkedNames(const VeskMaterialClass* material) {
  QStringList names;
  for (int i = 1; i <= material->numberOfTreatments(); ++i) {
    const VeskTreatmentClass* t = material->GetTreatment(i)->treatment();
    names << (t ? t->name() : QStringLiteral("-"));
  }
  return names;
}

// One material linked to the treatments "H2" and "H3", in that order.
template <class Library>
VeskMaterialClass* FillTreatmentLibrary(Library& library) {
  library.CreateAndAddTreatment()->setName(QStringLiteral("H2"));
  library.CreateAndAddTreatment()->setName(QStringLiteral("H3"));
  auto* material = library.CreateAndAddMaterial();
  material->setName(QStringLiteral("Pine"));
  library.UpdateMaterialsTreatmentList();
  return material;
}

template <class Library>
void CheckLinksFollowRestoredTreatments(const char* family) {
  SCOPED_TRACE(family);
  Library library(nullptr);
  VeskMaterialClass* pine = FillTreatmentLibrary(library);
  ASSERT_EQ(LinkedNames(pine), QStringList({"H2", "H3"}));

  // A rename: the link comes back to the treatment under its old name.
  {
    VeskMemoryStream snapshot;
    library.SaveItUndoRedoTreatments(snapshot);
    library.GetTreatment(1)->setName(QStringLiteral("H2 CCA"));
    library.RestoreItUndoRedoTreatments(snapshot);
    ASSERT_EQ(library.numberOfTreatments(), 2);
    EXPECT_EQ(pine->GetTreatment(1)->treatment(), library.GetTreatment(1));
    EXPECT_EQ(LinkedNames(pine), QStringList({"H2", "H3"}));
    EXPECT_EQ(pine->GetTreatment(1)->storedTreatmentName(), QStringLiteral("H2"));
  }
  // Names swapped and the list re-sorted: by name each link would cross
  // over to the other treatment.
  {
    VeskMemoryStream snapshot;
    library.SaveItUndoRedoTreatments(snapshot);
    library.GetTreatment(1)->setName(QStringLiteral("swap"));
    library.GetTreatment(2)->setName(QStringLiteral("H2"));
    library.GetTreatment(1)->setName(QStringLiteral("H3"));
    library.SortTreatments(0);
    library.RestoreItUndoRedoTreatments(snapshot);
    EXPECT_EQ(LinkedNames(pine), QStringList({"H2", "H3"}));
    EXPECT_EQ(pine->GetTreatment(2)->treatment(), library.GetTreatment(2));
  }
  // A treatment added after the snapshot is not in it: its link goes and
  // keeps its name; the others are untouched.
  {
    VeskMemoryStream snapshot;
    library.SaveItUndoRedoTreatments(snapshot);
    library.CreateAndAddTreatment()->setName(QStringLiteral("H4"));
    library.UpdateMaterialsTreatmentList();
    ASSERT_EQ(pine->numberOfTreatments(), 3);
    library.RestoreItUndoRedoTreatments(snapshot);
    EXPECT_EQ(LinkedNames(pine), QStringList({"H2", "H3", "-"}));
    EXPECT_EQ(pine->GetTreatment(3)->storedTreatmentName(), QStringLiteral("H4"));
  }
}

TEST(TreatmentUndoLinks, LinksFollowTheirTreatmentsBackInEveryLibrary) {
  RegisterMaterialsClasses();
  CheckLinksFollowRestoredTreatments<VeskTimberMaterialCollectionClass>("timber");
  CheckLinksFollowRestoredTreatments<VeskSteelMaterialCollectionClass>("steel");
  CheckLinksFollowRestoredTreatments<VeskConcreteMaterialCollectionClass>("concrete");
}

}  // namespace TreatmentUndoLinksTest
