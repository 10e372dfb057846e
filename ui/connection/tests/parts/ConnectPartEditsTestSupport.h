#pragma once
// A part frame's edits hooked to the test job, counting the events it
// raises, and a spin edit driven as a user drives it.
#include <QFile>
#include <QSpinBox>

#include "ConnectPartEdits.h"
#include "DefaultMaterialData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "commands/ConnectJobTestSupport.h"
#include "WidgetTestApp.h"

namespace connection_test {

class ConnectPartEditsTest : public ConnectJobTest {
 protected:
  template <class E>
  std::unique_ptr<E> Edits() {
    auto edits = std::make_unique<E>();
    edits->InitialiseData(job.get(), &undo, 100);
    edits->setVeskMember(c1);
    edits->onValidateAndRefresh = [this] { ++events; };
    return edits;
  }
  // Enters the spin edit on field, clicks its arrows through the values
  // and leaves it.
  void SpinThrough(TConnectPartEdits& edits, int field, int low, int high, std::initializer_list<int> values) {
    WidgetTestApp();
    QSpinBox spin;
    spin.setRange(low, high);
    const TConnectPartEdits::SpinField f = edits.SpinFieldOf(field);
    ASSERT_TRUE(f);
    spin.setValue(f.get());
    TVeskSpinEditRecorder recorder(edits.SpinHooks([field](QAbstractSpinBox*) { return field; }));
    recorder.Enter(&spin);
    for (int v : values) {
      spin.setValue(v);
      recorder.Click(&spin);
      EXPECT_EQ(f.get(), spin.value()) << "an arrow click writes at once";
    }
    recorder.Leave(&spin);
  }
  // The steel library a first start writes into the database folder, read
  // into the job; it has no angles, so the cleat tests add unequal angles
  // as a user adds them in the steel editor.
  void LoadDefaultSteel() {
    // The job was opened on empty libraries, which were written then.
    for (const char* name : {"VeskSteelMaterial.3dta", "VeskTimberMaterial.3dta", "VeskMaterial.3dta"})
      QFile::remove(folder + QLatin1String(name));
    CreateDefaultLibraryFiles(folder);
    job->LoadJobLibraries(folder, false, nullptr, nullptr);
    ASSERT_NE(steel(), nullptr);
    ASSERT_GT(steel()->numberOfMaterials(), 0);
  }
  VeskSteelMaterialCollectionClass* steel() const {
    return job->materialLibraries() ? job->materialLibraries()->steelCollection() : nullptr;
  }
  // Angles of one size, grade 300.
  SteelMaterialClass* AddAngles(SteelType type, const QString& name, const QString& size, double d, double b,
                                double t) {
    SteelMaterialClass* m = steel()->CreateAndAddMaterial();
    m->setName(name);
    m->setTypeOfSteel(type);
    SteelMaterialSizeClass* s = m->CreateAndAddSize();
    s->setName(size);
    s->setDepth(d);
    s->setWidth(b);
    s->setFlange_thk(t);
    s->setWeb_thk(t);
    s->CreateAndAddGrade()->setName(QStringLiteral("300"));
    return m;
  }
  int events = 0;
};

}  // namespace connection_test
