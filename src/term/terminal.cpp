#include "term/terminal.h"
