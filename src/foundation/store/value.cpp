#include "foundation/store/value.h"
