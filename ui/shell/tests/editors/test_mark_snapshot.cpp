// A whole-mark snapshot read back gives the mark back byte for byte: the
// marks of the example job as read from its file and a mark made as the
// new-mark form makes it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../../../beamcolumn/tests/CompExampleBeams.h"
#include "DefaultMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompModelLoad.h"
#include "VeskEditorsCommand.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

namespace {

// The mark's own snapshot bytes, which hold what its XML leaves out (the
// names of missing library choices).
QByteArray MarkBytes(VeskMemberClass& mark) {
  VeskMemoryStream stream;
  mark.SaveIt(stream);
  return stream.data();
}

QByteArray MarkXml(VeskMemberClass& mark) {
  VeskXMLWriter w;
  mark.SaveToXML(w);
  return w.text().toUtf8();
}

// The example job opened on the default libraries and the precast section.
class MarkSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterBeamColumnClasses();
    // As a job opens: the model read, then the libraries its marks link to.
    const QString db = dbDir.path() + u'/';
    const QString folder = jobDir.path() + u'/';
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZURI_EXAMPLES_DIR "/ThreeBeams/ThreeBeams.3NBM"),
                            folder + QStringLiteral("ThreeBeams.3NBM")));
    std::unique_ptr<VeskCompModelClass> comp =
        LoadCompModelFile(&model, db, folder, QStringLiteral("ThreeBeams"), nullptr, &settings);
    ASSERT_TRUE(comp);
    ASSERT_EQ(comp->numberOfMembers(), 3);
    model.setModuleModel(jm_Comp, std::move(comp));
    model.setCurrentModel(Comp());
    CreateDefaultLibraryFiles(db);
    model.LoadJobLibraries(db, false, &settings, nullptr);
    ASSERT_TRUE(model.materialLibraries());
    comp_test_job::AddExampleConcreteSection(*model.materialLibraries());
    model.FixUpMaterialData(nullptr);
    Comp()->FixUpAfterLoading(db, nullptr, false, &settings);
  }
  VeskCompModelClass* Comp() const { return dynamic_cast<VeskCompModelClass*>(model.compModel()); }

  // A mark as the new-mark form makes it, without a template or a mark to
  // copy from.
  VeskCompMemberClass* NewMark() {
    VeskCompMemberClass* m = Comp()->CreateAndAddCompMember(false);
    m->setMarkName(QStringLiteral("W27a"));
    m->setMemberType(mt_Comp);
    m->setDescription(QStringLiteral("New beam"));
    m->setUserNameCreated(QStringLiteral("Tester"));
    m->CreateDefaultLoad();
    m->UpdateDefaultData(&settings);
    m->FixUp();
    m->SortMemberUDLoads(0);
    return m;
  }

  QTemporaryDir dbDir, jobDir;
  VeskSystemDataClass settings{nullptr};
  VeskModelClass model{nullptr};
};

// Each mark made current, snapshot whole and read back: the same XML, the
// same flags, the same edit date, and still the current mark.
void ExpectEachMarkComesBackAsTaken(VeskModelClass& job, const QStringList& marks) {
  auto* comp = job.compModel();
  ASSERT_TRUE(comp);
  for (const QString& name : marks) {
    SCOPED_TRACE(name.toStdString());
    VeskMemberClass* mark = comp->GetMemberByMarkName(name);
    ASSERT_TRUE(mark);
    comp->setCurrentMember(mark);
    // A calculated mark, as the example's are when the job is saved.
    mark->setCalculated(true);
    mark->memberData.CalculationStatus = cst_CalculationPass;
    // Writing a mark's XML clears its modified flag: the flags are read after.
    const QByteArray before = MarkXml(*mark);
    const bool modified = mark->modified();
    const TDateTime edited = mark->dateEdited();
    VeskEditorsCommand command(&job, urest_VeskMember);
    command.SetUndoValue(&job);
    ASSERT_TRUE(command.hasSnapshot());
    EXPECT_EQ(MarkXml(*mark), before) << "taking the snapshot changes nothing";
    // The snapshot renumbers the model's save records first; what it took
    // is what must come back.
    const QByteArray bytes = MarkBytes(*mark);
    command.Reverse(&job);
    mark = comp->GetMemberByMarkName(name);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->modified(), modified);
    EXPECT_TRUE(mark->calculated());
    EXPECT_EQ(int(mark->memberData.CalculationStatus), int(cst_CalculationPass));
    EXPECT_EQ(mark->dateEdited(), edited);
    EXPECT_EQ(comp->currentMember(), mark);
    EXPECT_TRUE(MarkBytes(*mark) == bytes) << "the snapshot's bytes come back";
    const QByteArray after = MarkXml(*mark);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(after == before) << "first difference at byte "
                                 << std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first -
                                        before.begin();
  }
}

TEST_F(MarkSnapshotTest, EachMarkOfTheExampleFileAndANewMarkComeBackByteForByte) {
  NewMark();
  ExpectEachMarkComesBackAsTaken(model, {"B1", "B2", "B3", "W27a"});
}

// The example's marks as its generator builds them, never fixed up after.
TEST_F(MarkSnapshotTest, EachMarkTheExampleGeneratorBuildsComesBackByteForByte) {
  VeskModelClass built{nullptr};
  built.setModuleModel(jm_Comp, std::make_unique<VeskCompModelClass>(&built));
  auto* comp = dynamic_cast<VeskCompModelClass*>(built.compModel());
  built.setCurrentModel(comp);
  comp_example::AddExampleLibraries(built, dbDir.path() + QStringLiteral("/Built"), &settings);
  comp_example::AddExampleBeams(*comp, &settings);
  ExpectEachMarkComesBackAsTaken(built, {"B1", "B2", "B3"});
}

}  // namespace
