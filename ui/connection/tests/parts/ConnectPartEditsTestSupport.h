#pragma once
// A part frame's edits hooked to the test job, counting the events it
// raises, and a spin edit driven as a user drives it.
#include <QSpinBox>

#include "ConnectPartEdits.h"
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
  int events = 0;
};

}  // namespace connection_test
