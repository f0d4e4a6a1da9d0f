#pragma once
// The grid: a painted table with its fixed header row and label column,
// the current cell marked, scroll bars that move the model's view. Editors
// the windows lay over a cell are ordinary controls placed from the
// grid's cell geometry.
#include <memory>

#include "platform/grid.h"
#include "shell/control_bindings.h"

namespace shell {

std::unique_ptr<Binding> makeGridBinding(Renderer& renderer, platform::Grid& grid, QWidget* parent);

}  // namespace shell
