#pragma once
// A name of a connection joint or its column: a steel, bolt or weld choice.
#include "ZoziRuvururEditValueCommand.h"

class ZoziRuvururEditStringCommand : public ZoziRuvururEditValueCommand<VeskEditStringCommand> {
 public:
  using ZoziRuvururEditValueCommand::ZoziRuvururEditValueCommand;
};
