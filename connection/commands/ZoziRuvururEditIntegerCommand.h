#pragma once
// A whole number of a connection joint or its column; the choices (joint,
// connection, position and support types, bolt count type, plate shape)
// take the low byte of the value.
#include "ZoziRuvururEditValueCommand.h"

class ZoziRuvururEditIntegerCommand : public ZoziRuvururEditValueCommand<VeskEditIntegerCommand> {
 public:
  using ZoziRuvururEditValueCommand::ZoziRuvururEditValueCommand;
};
