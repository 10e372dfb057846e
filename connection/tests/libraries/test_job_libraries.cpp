// The job model's bolt and weld libraries: made empty with the job model,
// replaced from the database folder, kept when a file cannot be read, and
// written into the database folder when taken from another one.
#include "ConnectionTestSupport.h"
#include "VeskBoltCollection.h"
#include "VeskExceptions.h"
#include "VeskJobFiles.h"
#include "VeskModel.h"
#include "VeskWeldCollection.h"

using namespace connection_test;

namespace {

// Saves a library of one group that has a name and nothing else. The name is the marker by which
// the tests tell which file a model has loaded.
void WriteBoltLibrary(const QString& folder, const QString& groupName) {
  VeskBoltCollectionClass library(nullptr);
  library.CreateAndAddBoltGroup()->setName(groupName);
  library.SaveCollection(folder, nullptr);
}

void WriteWeldLibrary(const QString& folder, const QString& weldName) {
  VeskWeldCollectionClass library(nullptr);
  library.CreateAndAddWeld()->setName(weldName);
  library.SaveCollection(folder, nullptr);
}

// Gives null if the model holds no library or one of another class. The tests call it again after
// each load and do not keep the pointer, since a load may replace the library.
const VeskBoltCollectionClass* BoltsOf(const VeskModelClass& model) {
  return dynamic_cast<const VeskBoltCollectionClass*>(model.boltCollection());
}

const VeskWeldCollectionClass* WeldsOf(const VeskModelClass& model) {
  return dynamic_cast<const VeskWeldCollectionClass*>(model.weldCollection());
}

}  // namespace

class JobSharedLibraries : public ConnectionFolderTest {};

TEST_F(JobSharedLibraries, ANewJobModelHasEmptyLibrariesWithoutParent) {
  VeskModelClass model(nullptr);
  ASSERT_NE(BoltsOf(model), nullptr);
  ASSERT_NE(WeldsOf(model), nullptr);
  EXPECT_EQ(BoltsOf(model)->numberOfBoltGroups(), 0);
  EXPECT_EQ(BoltsOf(model)->parent(), nullptr);
  EXPECT_EQ(WeldsOf(model)->parent(), nullptr);
  // Through the services interface the job model has to hand out the very same object, not a
  // second library.
  const IVeskJobModelServices& services = model;
  EXPECT_EQ(services.boltCollection(), BoltsOf(model));
}

TEST_F(JobSharedLibraries, LoadingTakesTheFoldersLibrariesAndAFailureKeepsTheOnesInUse) {
  WriteBoltLibrary(folder, QStringLiteral("Structural 8.8"));
  WriteWeldLibrary(folder, QStringLiteral("E41"));
  VeskModelClass model(nullptr);
  model.LoadJobLibraries(folder, false, nullptr, nullptr);
  ASSERT_EQ(BoltsOf(model)->numberOfBoltGroups(), 1);
  EXPECT_EQ(BoltsOf(model)->GetBoltGroup(1)->name(), QStringLiteral("Structural 8.8"));
  ASSERT_EQ(WeldsOf(model)->numberOfWelds(), 1);
  // A library just read counts as unchanged, although loading has filled it.
  EXPECT_FALSE(BoltsOf(model)->modified());

  // A damaged weld file: the job is not given empty libraries to save over
  // the file later; both libraries in use stay and the file is untouched.
  const QString weldFile = folder + QStringLiteral("VeskWeld.3dta");
  // The tag is never closed, so the file is not well-formed XML and the load has to throw.
  const QByteArray damaged = XmlBytes(QStringLiteral("<VeskWeldCollectionClass"));
  ASSERT_TRUE(WriteFileBytes(weldFile, damaged));
  // The bolt file is now readable but different. If a load took the bolts before it failed on the
  // welds, the model would show "Changed" and not "Structural 8.8".
  WriteBoltLibrary(folder, QStringLiteral("Changed"));
  EXPECT_THROW(model.LoadJobLibraries(folder, false, nullptr, nullptr), EJobFileReadError);
  EXPECT_EQ(BoltsOf(model)->GetBoltGroup(1)->name(), QStringLiteral("Structural 8.8"));
  ASSERT_EQ(WeldsOf(model)->numberOfWelds(), 1);
  EXPECT_EQ(ReadFileBytes(weldFile), damaged);
}

TEST_F(JobSharedLibraries, LibrariesTakenFromAnotherFolderAreWrittenIntoTheDatabaseFolder) {
  const QString other = root.path() + QStringLiteral("/other/");
  ASSERT_TRUE(QDir().mkpath(other));
  WriteBoltLibrary(other, QStringLiteral("Imported"));
  WriteWeldLibrary(other, QStringLiteral("E48"));
  VeskModelClass model(nullptr);
  // The database folder has no library files yet: the load succeeds and leaves the libraries
  // empty. The update below is passed only the other folder, not the one to write to.
  model.LoadJobLibraries(folder, false, nullptr, nullptr);
  EXPECT_EQ(BoltsOf(model)->numberOfBoltGroups(), 0);
  model.UpdateCommonCollections(&model, other, nullptr, nullptr);
  EXPECT_EQ(BoltsOf(model)->numberOfBoltGroups(), 1);
  // Read from the database folder and not from the model, which proves that the import reached the
  // disk.
  EXPECT_EQ(LoadBoltCollection(folder)->GetBoltGroup(1)->name(), QStringLiteral("Imported"));
  EXPECT_EQ(LoadWeldCollection(folder)->GetWeld(1)->name(), QStringLiteral("E48"));
}
