#pragma once
// A flag of a connection joint or its column.
#include "ZoziRuvururEditValueCommand.h"

class ZoziRuvururEditBooleanCommand : public ZoziRuvururEditValueCommand<VeskEditBooleanCommand> {
 public:
  using ZoziRuvururEditValueCommand::ZoziRuvururEditValueCommand;
};
