#include "term/terminal.h"

namespace corvane::term {

struct Terminal::Impl {};
Terminal::~Terminal() = default;

} // namespace corvane::term
