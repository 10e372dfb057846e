#pragma once
// The group selector of the default-model imports: every group of a
// library, each followed by its sub-groups indented, the first chosen.
#include <QComboBox>

class VeskCommonModelCollectionClass;
class VeskMemberModelGroupClass;

// Emits no change while it fills; none listed without a library.
void FillModelGroupSelector(QComboBox* selector, const VeskCommonModelCollectionClass* library);
VeskMemberModelGroupClass* ChosenModelGroup(const QComboBox* selector);
