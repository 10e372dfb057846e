#pragma once
// A real value of a connection joint or its column.
#include "ZoziRuvururEditValueCommand.h"

class ZoziRuvururEditDoubleCommand : public ZoziRuvururEditValueCommand<VeskEditDoubleCommand> {
 public:
  using ZoziRuvururEditValueCommand::ZoziRuvururEditValueCommand;
};
